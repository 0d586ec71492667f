#pragma once
#include <QString>
#include <memory>

class Node;

// The other-apps panel "ShowMore": twelve cards "card1" to "card12", each an app of the maker with
// a highlight child "effet" (a disc clipped to the card), and "btFermer". Drawn 1024 × 768 around
// its centre; named "showMore".
namespace art {

std::unique_ptr<Node> showMore();

// The app that card n (1 to 12) presents.
QString nomAppliCarte(int n);

} // namespace art
