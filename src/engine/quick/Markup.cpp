/*
 * Turns markup into the HTML of Qt's styled text in one pass from left to right. A single
 * expression finds the known tags; the text between them is escaped, and each match is translated
 * by itself. No stack of open tags is kept, so nesting stays as the markup has it.
 */
#include "engine/quick/Markup.h"

#include "engine/resources/Assets.h"

#include <QRegularExpression>
#include <QUrl>

#include <array>

namespace landslide
{
namespace
{
// Styled text knows only HTML's seven relative sizes; in return it can shrink to fit.
int HtmlSize(const QString& size, int fontSize)
{
    static constexpr std::array SCALES{0.7, 0.8, 1.0, 1.2, 1.5, 2.0, 2.4};
    // A percentage is a scale already, a plain number is in pixels. At font size 20 both "150%"
    // and "30" want 1.5, the fifth scale, so the result is 5. Text that is no number counts as 0
    // and gives 1.
    const double wanted = size.endsWith('%') ? size.chopped(1).toDouble() / 100 : size.toDouble() / fontSize;
    const auto nearest = std::ranges::min_element(SCALES, {}, [&](double scale) { return std::abs(scale - wanted); });
    return static_cast<int>(nearest - SCALES.begin()) + 1;
}

QString SpriteTag(const QString& name, int fontSize)
{
    const Asset sprite = Assets::Resolve(name.toStdString(), AssetKind::Sprite);
    const QString url = QUrl::fromLocalFile(QString::fromStdString(sprite.file)).toString();
    return sprite ? QString(R"(<img src="%1" width="%2" height="%2" align="middle">)").arg(url).arg(fontSize) : "";
}

QString HtmlTag(const QRegularExpressionMatch& tag, int fontSize, const QString& displayFont)
{
    const QString name = tag.captured(2).toLower();
    const QString value = tag.captured(3);
    if (name == "b" || name == "i")
        return "<" + tag.captured(1) + name + ">";
    if (name == "sprite")
        return SpriteTag(value, fontSize);
    // Colour, size and face all open a font element, so one closing tag serves them.
    if (tag.capturedLength(1) > 0)
        return "</font>";
    if (name == "color")
        return QString(R"(<font color="%1">)").arg(value.startsWith('#') ? value.left(7) : value);
    if (name == "size")
        return QString(R"(<font size="%1">)").arg(HtmlSize(value, fontSize));
    return QString(R"(<font face="%1">)").arg(displayFont);
}

QString Escaped(const QString& text)
{
    // Escaping comes first, or the line breaks would be escaped too.
    return text.toHtmlEscaped().replace('\n', "<br>");
}
}

QString MarkupToHtml(const QString& markup, int fontSize, const QString& displayFont)
{
    // The groups are the closing slash, the name and the value, which may stand with or without
    // quotes.
    static const QRegularExpression TAG(R"re(<(/?)(b|i|color|size|font|sprite)(?:(?: name)?="?([^<>"]*)"?)?>)re",
                                        QRegularExpression::CaseInsensitiveOption);
    QString html;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : TAG.globalMatch(markup))
    {
        html += Escaped(markup.mid(done, tag.capturedStart() - done)) + HtmlTag(tag, fontSize, displayFont);
        done = tag.capturedEnd();
    }
    return html + Escaped(markup.mid(done));
}
}
