#pragma once

#include "model/todo_item.h"
#include "views/common/archive_text.h"

#include <QFont>

#include <array>
#include <memory>
#include <optional>

namespace wendle {

class RowHost;
class RowView;

// The heights of today's rows at rest (not being edited), told without a row widget for each:
// a list of thousands of tasks is measured in a few milliseconds. A task whose text and notes
// clearly fit on one line each, with no link, is as tall as a row of one letter with notes of
// one letter, which a probe row measures once for each look; any other task is laid out in the
// probe itself, which costs as much as a row.
class RowHeights {
public:
    struct Look {
        QFont taskFont;
        QFont noteFont;
        QString lang;
        int width = 0; // of the row, its reach on both sides included

        friend bool operator==(const Look&, const Look&) = default;
    };

    explicit RowHeights(RowHost* host);
    ~RowHeights();

    const Look& look() const { return m_look; }
    // Heights told before no longer hold once the look changes.
    void setLook(const Look& look);

    // The exact height when telling it needs no layout, else nothing.
    std::optional<int> quick(const TodoItem& item) const;
    // The exact height, laid out in the probe when quick() cannot tell.
    int exact(const TodoItem& item);
    // The height as if the text and every note fit on one line.
    int guess(const TodoItem& item) const;

private:
    enum Repeat { none, everyDay, weekdays, repeatKinds };
    static Repeat repeatOf(const TodoItem& item);
    int probe(const TodoItem& item);

    std::unique_ptr<RowView> m_probe; // never shown
    Look m_look;
    ArchiveText m_taskText;
    ArchiveText m_noteText;
    std::array<int, repeatKinds> m_oneLine{};    // the row of one line without notes
    std::array<int, repeatKinds> m_titleSpace{}; // the room of its title
    int m_noteStep = 0;                          // what one note of one line adds
    int m_noteSpace = 0;
};

} // namespace wendle
