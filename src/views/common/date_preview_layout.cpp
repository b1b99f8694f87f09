#include "views/common/date_preview_layout.h"

#include <QtGlobal>

namespace wendle {

DatePreviewPlace placeDatePreview(int space, int typedWidth, int previewWidth, int spacing) {
    const int room = space - spacing - previewWidth;
    if (typedWidth + fieldTextSlack <= room)
        return {false, qMax(1, room), previewWidth};
    return {true, qMax(1, space), qMin(previewWidth, qMax(0, space))};
}

} // namespace wendle
