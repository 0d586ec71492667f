#pragma once
#include <QString>
#include <vector>

// Encodes a text as a QR code: 8-bit mode with an ECI header for UTF-8, so that readers return
// accented letters unchanged. `ok` false (with a French message) when the text cannot be encoded.
struct QrCode {
    bool ok = false;
    QString error;
    int size = 0;              // modules per side
    std::vector<bool> modules; // row by row, true = dark
};
QrCode encodeQr(const QString& text);
