#pragma once

#include <QByteArray>

#include <cstddef>

// Overwrites the bytes with zeros in a way the compiler does not drop (for passwords and keys).
void wipeBytes(QByteArray &bytes);
void wipeBytes(void *data, size_t size);
