#include "state/palette.h"

namespace wendle::Palette {

namespace {

QColor rgb(float r, float g, float b, float a = 1.0f) {
    return QColor::fromRgbF(r, g, b, a);
}
QColor white(float w, float a) {
    return QColor::fromRgbF(w, w, w, a);
}

// The colour a translucent foreground shows on the paper, for widget roles that expect opaque
// colours.
QColor over(const QColor& top, const QColor& bottom) {
    const float a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + bottom.redF() * (1 - a),
                            top.greenF() * a + bottom.greenF() * (1 - a),
                            top.blueF() * a + bottom.blueF() * (1 - a), 1.0f);
}

} // namespace

Variants pencilRedVariants() {
    return {rgb(0.70f, 0.29f, 0.21f), rgb(0.85f, 0.47f, 0.38f)};
}
Variants highlightVariants() {
    return {rgb(1.00f, 0.87f, 0.30f, 0.45f), rgb(0.95f, 0.75f, 0.25f, 0.32f)};
}
Variants selectionVariants() {
    return {white(0.0f, 0.09f), white(1.0f, 0.16f)};
}
Variants paperVariants(const QString& tone) {
    if (tone == u"plain")
        return {white(0.99f, 1.0f), white(0.115f, 1.0f)};
    return {rgb(0.984f, 0.973f, 0.918f), rgb(0.125f, 0.12f, 0.11f)};
}
Variants labelVariants() {
    return {white(0.0f, 0.85f), white(1.0f, 0.85f)};
}
Variants secondaryLabelVariants() {
    return {white(0.0f, 0.50f), white(1.0f, 0.55f)};
}
Variants tertiaryLabelVariants() {
    return {white(0.0f, 0.26f), white(1.0f, 0.25f)};
}

QColor paper(const Appearance& appearance) {
    return paperVariants(appearance.tone).in(appearance.dark);
}

QPalette widgetPalette(const Appearance& appearance) {
    const bool dark = appearance.dark;
    const QColor paper = Palette::paper(appearance);
    const QColor text = over(labelVariants().in(dark), paper);
    const QColor secondary = over(secondaryLabelVariants().in(dark), paper);
    const QColor tertiary = over(tertiaryLabelVariants().in(dark), paper);
    const QColor accent = pencilRedVariants().in(dark);
    const QColor raised = dark ? paper.lighter(135) : paper.darker(106);
    const QColor edge = dark ? paper.lighter(180) : paper.darker(125);

    QPalette p;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = group == QPalette::Disabled;
        p.setColor(group, QPalette::Window, paper);
        p.setColor(group, QPalette::Base, paper);
        p.setColor(group, QPalette::AlternateBase, raised);
        p.setColor(group, QPalette::Button, raised);
        p.setColor(group, QPalette::ToolTipBase, raised);
        p.setColor(group, QPalette::WindowText, off ? tertiary : text);
        p.setColor(group, QPalette::Text, off ? tertiary : text);
        p.setColor(group, QPalette::ButtonText, off ? tertiary : text);
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::BrightText, accent);
        p.setColor(group, QPalette::PlaceholderText, tertiary);
        p.setColor(group, QPalette::Highlight, off ? secondary : accent);
        p.setColor(group, QPalette::HighlightedText, paper);
        p.setColor(group, QPalette::Link, accent);
        p.setColor(group, QPalette::LinkVisited, accent);
        p.setColor(group, QPalette::Light, edge.lighter(120));
        p.setColor(group, QPalette::Midlight, edge);
        p.setColor(group, QPalette::Mid, secondary);
        p.setColor(group, QPalette::Dark, dark ? paper.darker(150) : secondary);
        p.setColor(group, QPalette::Shadow, Qt::black);
    }
    return p;
}

} // namespace wendle::Palette
