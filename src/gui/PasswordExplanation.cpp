/*
 * Turns a group's hint into its tooltip's rich text. PasswordHints supplies the words, translated
 * through Qt, and group() sets them as a bold heading, a three-column table of fields, and then
 * the silent and marked lines.
 */
#include "PasswordExplanation.h"

#include <QCoreApplication>

namespace quandrel {

namespace {

std::string translated(std::string_view english)
{
    // Uses the same context as the QT_TRANSLATE_NOOP marks in PasswordHints, so the collected
    // patterns find their translations.
    return QCoreApplication::translate("quandrel::PasswordHints", std::string(english).c_str()).toStdString();
}

// Every hint text is escaped before it enters the markup, so a '<' or '&' in a value shows as
// typed.
QString escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

} // namespace

PasswordExplanation::PasswordExplanation(const std::string& password) : m_hints(password, translated) {}

QString PasswordExplanation::group(int group, ChangedCharacters changed) const
{
    const PasswordGroupHint hint = m_hints.group(group, changed);
    // An empty heading means the group shows nothing yet, so no markup is built for it.
    if (hint.heading.empty()) {
        return {};
    }
    QString text = QStringLiteral("<b>%1</b>").arg(escaped(hint.heading));
    text += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
    for (const HintedField& field : hint.fields) {
        text += QStringLiteral("<tr><td>%1</td><td>&nbsp;%2&nbsp;</td><td><i>%3</i></td></tr>")
                    .arg(escaped(field.title), escaped(field.value), escaped(field.characters));
    }
    text += QStringLiteral("</table>");
    text += escaped(hint.silent);
    if (!hint.marked.empty()) {
        text += QStringLiteral("<br>") + escaped(hint.marked);
    }
    return text;
}

} // namespace quandrel
