#pragma once

namespace wendle {

// Where the date preview of an open title field goes, so that the start of what is typed stays
// in view: beside the typed text when both fit on the line whole, else on a line of its own
// below the field, which then takes the whole line.
struct DatePreviewPlace {
    bool below = false;
    int fieldWidth = 0;
    int previewWidth = 0;
};

// space: the width of the line; typedWidth: of the text typed so far; previewWidth: of the
// preview on one line.
DatePreviewPlace placeDatePreview(int space, int typedWidth, int previewWidth, int spacing);

// What a one-line field needs beyond its text to show it unscrolled: its margins and the caret.
inline constexpr int fieldTextSlack = 6;

} // namespace wendle
