#include "transfer/exchange_file.h"

#include <QDir>

ExchangeFile::ExchangeFile(QString path)
    : SharedFolderFile(std::move(path))
{
}

QString ExchangeFile::defaultPath()
{
    return QDir(publicFolder()).filePath(kFileName);
}
