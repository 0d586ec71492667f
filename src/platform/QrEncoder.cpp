#include "platform/QrEncoder.h"
#include <cerrno>
#include <memory>
#include <qrencode.h>

namespace {
struct InputDeleter {
    void operator()(QRinput* p) const { QRinput_free(p); }
};
struct CodeDeleter {
    void operator()(QRcode* p) const { QRcode_free(p); }
};

// The encoder reports a text that fits in no symbol with ERANGE; anything else is a generic failure.
QrCode failure() {
    QrCode q;
    q.error = errno == ERANGE ? QStringLiteral("Le texte est trop long pour un code QR.")
                              : QStringLiteral("Le code QR n'a pas pu être créé.");
    return q;
}
} // namespace

QrCode encodeQr(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    errno = 0;
    // Version 0 lets the encoder pick the smallest symbol that holds the data at level M.
    std::unique_ptr<QRinput, InputDeleter> input(QRinput_new2(0, QR_ECLEVEL_M));
    if (!input) return failure();
    // ECI 26 declares the bytes as UTF-8, so readers give back accented letters as typed.
    if (QRinput_appendECIheader(input.get(), 26) != 0) return failure();
    if (!utf8.isEmpty() && QRinput_append(input.get(), QR_MODE_8, utf8.size(),
                                          reinterpret_cast<const unsigned char*>(utf8.constData())) != 0)
        return failure();
    std::unique_ptr<QRcode, CodeDeleter> code(QRcode_encodeInput(input.get()));
    if (!code) return failure();

    QrCode q;
    q.ok = true;
    q.size = code->width;
    q.modules.resize(static_cast<size_t>(q.size) * q.size);
    // Each byte of the symbol describes one module; its lowest bit says dark.
    for (size_t i = 0; i < q.modules.size(); ++i)
        q.modules[i] = (code->data[i] & 1) != 0;
    return q;
}
