#pragma once
#include <QString>
#include <memory>

class Node;

// The end-of-exercise report `FinExo`, drawn from its top-left corner over the width of a page
// (1024 × 584): the gauge from x 312 to 712 with its coloured bands and scale, the marker `niveau`
// at the gauge's start with its percentage `val`, the verdict `bilan` (centred, up to two lines), and
// the buttons `btAgain` (redo), `btGenereQR` (make the QR code), `btDownload` and `btQuitter`.
namespace art {

// Where the gauge starts and how long it is, in the report's frame.
constexpr double FinExoJaugeX = 312, FinExoJaugeLongueur = 400;

std::unique_ptr<Node> finExo(const QString& name = "finExo");

} // namespace art
