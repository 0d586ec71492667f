#pragma once
// Reads the QR codes of a rendered picture with a standard reader (zbar), as a teacher's scanner
// would: the texts exactly as the reader returns them.
#include "platform/Render.h"
#include <QStringList>
#include <vector>
#include <zbar.h>

inline QStringList litQR(const RenderedImage& image) {
    std::vector<unsigned char> gris(static_cast<size_t>(image.width) * image.height);
    for (size_t i = 0; i < gris.size(); ++i) {
        const std::uint32_t p = image.argb[i];
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        gris[i] = static_cast<unsigned char>((299 * r + 587 * g + 114 * b) / 1000);
    }
    zbar::ImageScanner lecteur;
    lecteur.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    lecteur.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::Image img(static_cast<unsigned>(image.width), static_cast<unsigned>(image.height), "Y800",
                    gris.data(), static_cast<unsigned long>(gris.size()));
    lecteur.scan(img);
    QStringList textes;
    for (auto s = img.symbol_begin(); s != img.symbol_end(); ++s)
        textes << QString::fromUtf8(s->get_data());
    img.set_data(nullptr, 0);
    return textes;
}
