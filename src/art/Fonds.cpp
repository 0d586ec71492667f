/*
 * Each function passes one colour to `fond` and hands the resulting node to its caller, who owns
 * it; the node name stays "fond" throughout, so one background replaces another under the same
 * name.
 */
#include "art/Fonds.h"
#include "art/Controls.h"
#include "platform/Node.h"

namespace art {

std::unique_ptr<Node> fondBleu() {
    return fond(QStringLiteral("fond"), couleur::Bleu);
}
std::unique_ptr<Node> fondViolet() {
    return fond(QStringLiteral("fond"), couleur::Violet);
}
std::unique_ptr<Node> fondVert() {
    return fond(QStringLiteral("fond"), couleur::Vert);
}
std::unique_ptr<Node> fondRouge() {
    return fond(QStringLiteral("fond"), couleur::Rouge);
}
// The exercises take the colours of their menu entries.
std::unique_ptr<Node> fondT1() {
    return fond(QStringLiteral("fond"), couleur::VertClair);
}
std::unique_ptr<Node> fondT2() {
    return fond(QStringLiteral("fond"), couleur::BleuClair);
}
std::unique_ptr<Node> fondT3() {
    return fond(QStringLiteral("fond"), couleur::RougeClair);
}
std::unique_ptr<Node> fondPb() {
    return fond(QStringLiteral("fond"), couleur::Ardoise2);
}
// A literal rather than a `couleur` entry: changing the palette leaves the menu's background as it
// is.
std::unique_ptr<Node> fondMenu() {
    return fond(QStringLiteral("fond"), 0xDCE5F2);
}

} // namespace art
