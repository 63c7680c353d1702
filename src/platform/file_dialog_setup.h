#pragma once

#include "core/prompter.h"

class QFileDialog;

// The extension a name filter stands for: "txt" for "文本文档（*.txt） (*.txt)", the first one for a
// filter of several patterns, empty for a filter without a plain "*.ext" pattern.
QString suffixOfNameFilter(const QString &filter);

// Prepares a file dialog from a request. A save dialog's default suffix follows the file type the
// writer picks, so a name typed without extension under an encrypted type gets that type's
// extension; a type without one falls back to the request's default suffix.
void prepareFileDialog(QFileDialog &dialog, const FileDialogRequest &request, bool save);
