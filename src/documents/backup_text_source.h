#pragma once

#include <QString>

// Where the paced backup reads the text it writes: the editor.
class BackupTextSource {
public:
    virtual ~BackupTextSource() = default;
    // The editor's text: "\n" between paragraphs, every character as typed. Read whole only when
    // the backup is written, never per keystroke.
    virtual QString editorText() const = 0;
};
