/*
 * Lights a key up by chaining two tweens on its background and on its label: the lit tint first,
 * then, once that one ends, either a resting tint or the removal of the tint.
 */
#include "tools/Allumage.h"
#include "platform/Stage.h"

namespace {

constexpr double Allumage = 0.1, Extinction = 0.3;

// Tints `n` to `allume`, then to `repos` (or removes the tint when `repos` is empty).
void teinte(Node* n, Color allume, std::optional<Color> repos) {
    if (!n) return;
    // The callback holds this handle and not the raw pointer: the key may be gone with its screen
    // before the 0.1 s light-up ends, and the callback then stops.
    Ref<Node> ref(n);
    tween(n).tint(allume).duration(Allumage).then([ref, repos] {
        Node* m = ref.get();
        if (!m) return;
        if (repos)
            tween(m).tint(*repos).duration(Extinction);
        else
            tween(m).removeTint().duration(Extinction);
    });
}

} // namespace

void allumeTouche(Node* touche, Color fond, Color label) {
    if (!touche) return;
    teinte(touche->child("fond"), fond, std::nullopt);
    teinte(touche->child("val"), label, std::nullopt);
}

void allumeToucheCalculatrice(Node* touche, Color fondAllume, std::optional<Color> labelAllume,
                              Color fondRepos, std::optional<Color> labelRepos) {
    if (!touche) return;
    teinte(touche->child("fond"), fondAllume, fondRepos);
    if (labelAllume) teinte(touche->child("val"), *labelAllume, labelRepos);
}
