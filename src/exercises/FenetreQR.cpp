#include "exercises/FenetreQR.h"
#include "app/Appli.h"
#include "art/CodeQR.h"
#include "platform/Picture.h"
#include "platform/QrEncoder.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include <cmath>

namespace {
constexpr int LongueurMin = 3;

// The characters of a name as the pupil sees them: an accent typed apart from its letter goes with
// it, and a sign outside the basic plane counts once.
qsizetype nbCaracteres(const QString& texte) {
    return texte.normalized(QString::NormalizationForm_C).toUcs4().size();
}
// Light modules around the code, so that readers find it even on a coloured page.
constexpr int Marge = 2;

// Hides a window now and removes it once the event or frame that closed it is fully dispatched: its
// own button's handler may be the one running.
void retireApres(Possede<Node>& w) {
    if (w) w->setVisible(false);
    w.retireEnSuite();
}
} // namespace

FenetreQR::FenetreQR(Appli& app, Node* finExo, std::function<QString()> texteQR, std::function<void()> fermee)
    : app_(app), finExo_(finExo), texteQR_(std::move(texteQR)), fermee_(std::move(fermee)) {
    ouvre(true);
}

FenetreQR::~FenetreQR() {
    boutons_.clear();
    saisies_.clear();
}

TextField* FenetreQR::champ(const QString& name) const {
    Node* w = codeQR_.get();
    return w ? w->findAs<TextField>(name) : nullptr;
}

void FenetreQR::ouvre(bool glisse) {
    boutons_.clear();
    retireApres(codeQR_);
    Node* f = finExo_.get();
    if (!f) return;
    poseVoile();
    Node* w = f->addChild(art::codeQR());
    codeQR_ = Possede<Node>(w);
    if (TextField* n = champ(QStringLiteral("ch_Nom"))) n->setText(app_.nom.toUpper());
    if (TextField* p = champ(QStringLiteral("ch_Prenom"))) p->setText(app_.prenom);
    saisies_.clear();
    for (const char* name : {"ch_Nom", "ch_Prenom"})
        if (TextField* t = champ(QString::fromLatin1(name))) {
            t->setEditable(true);
            t->setSelectable(true);
            t->setCaret(static_cast<int>(t->text().size()));
            art::ajusteChampQR(t, 1);
            // A long name shrinks as it is typed, so that it stays whole in its field.
            saisies_.push_back(t->onChange([t] { art::ajusteChampQR(t, 1); }));
        }
    if (TextField* a = champ(QStringLiteral("alerte"))) a->setText(QString());

    if (!glisse) {
        w->setPos(0, YOuverte);
        activePage1();
        return;
    }
    w->setPos(0, 0);
    w->setAlpha(0);
    tween(w).to(Prop::Y, YOuverte).to(Prop::Alpha, 1).duration(Duree).then([this] { activePage1(); });
    if (Node* v = voile_.get()) {
        v->setAlpha(0);
        tween(v).to(Prop::Alpha, 1).duration(Duree);
    }
}

void FenetreQR::poseVoile() {
    Node* f = finExo_.get();
    if (!f || voile_) return;
    // The whole screen, in the report's frame.
    const QPointF a = f->globalToLocal({0, 0}), b = f->globalToLocal({app_.largeurScene, app_.hauteurScene});
    Node* v = f->add<Node>(QStringLiteral("voileQR"));
    v->graphics().noLine();
    v->graphics().beginFill(0x454E5D, 0.55);
    v->graphics().drawRect(a.x(), a.y(), b.x() - a.x(), b.y() - a.y());
    v->graphics().endFill();
    voile_ = Possede<Node>(v);
}

void FenetreQR::activePage1() {
    Node* w = codeQR_.get();
    if (!w) return;
    boutons_.clear();
    if (Node* b = w->child(QStringLiteral("btAnnuler")))
        boutons_.push_back(b->on(PointerType::Click, [this](const PointerEvent&) { annuler(); }));
    if (Node* b = w->child(QStringLiteral("btValider")))
        boutons_.push_back(b->on(PointerType::Click, [this](const PointerEvent&) { valider(); }));
    Stage::current().setFocus(champ(QStringLiteral("ch_Nom")));
}

void FenetreQR::valider() {
    TextField* n = champ(QStringLiteral("ch_Nom"));
    TextField* p = champ(QStringLiteral("ch_Prenom"));
    TextField* alerte = champ(QStringLiteral("alerte"));
    if (!n || !p) return;
    if (nbCaracteres(n->text()) < LongueurMin || nbCaracteres(p->text()) < LongueurMin) {
        if (alerte) alerte->setText(MessageNoms);
        return;
    }
    // The code is made from the names about to be kept; when the encoder refuses it, the names kept
    // and the fields stay as they were.
    const QString ancienNom = app_.nom, ancienPrenom = app_.prenom;
    app_.nom = n->text().toUpper();
    app_.prenom = p->text();
    if (!afficheQR()) {
        app_.nom = ancienNom;
        app_.prenom = ancienPrenom;
        return;
    }
    n->setText(app_.nom);

    boutons_.clear();
    saisies_.clear();
    Node* w = codeQR_.get();
    art::pageCodeQR(w, 2);
    for (TextField* t : {n, p}) {
        t->setEditable(false);
        t->setSelectable(false);
    }
    if (Stage::current().focus() == n || Stage::current().focus() == p) Stage::current().setFocus(nullptr);
    if (Node* b = w->child(QStringLiteral("btFermer")))
        boutons_.push_back(b->on(PointerType::Click, [this](const PointerEvent&) { annuler(); }));
    if (Node* b = w->child(QStringLiteral("btModifier")))
        boutons_.push_back(b->on(PointerType::Click, [this](const PointerEvent&) { modifier(); }));
}

bool FenetreQR::afficheQR() {
    Node* w = codeQR_.get();
    if (!w) return false;
    const QrCode qr = encodeQr(texteQR_ ? texteQR_() : QString());
    if (!qr.ok || qr.size <= 0) {
        if (TextField* a = champ(QStringLiteral("alerte")))
            a->setText(qr.error.isEmpty() ? QString::fromUtf8("Le code QR n'a pas pu être créé.") : qr.error);
        return false;
    }
    Node* cible = w->child(QStringLiteral("cibleQR"));
    const double cote = cible ? cible->width() : 270;
    // The code's place measured in screen pixels; each module is drawn a whole number of them, and a
    // code that would get fewer than two a module is refused rather than shown unreadable.
    const Matrix m = w->stageMatrix();
    const double pixels = cote * std::hypot(m.a, m.b);
    if (std::floor(pixels + 1e-9) / (qr.size + 2 * Marge) < PixelsParModule) {
        if (TextField* a = champ(QStringLiteral("alerte"))) a->setText(MessageTropLong);
        return false;
    }
    if (Node* old = w->child(QStringLiteral("qrcode"))) w->removeChild(old);
    Node* conteneur = w->add<Node>(QStringLiteral("qrcode"));
    auto* image = conteneur->add<Bitmap>(QStringLiteral("image"));
    image->setModules(qr.size, qr.modules, 1, Marge);
    image->setWholePixels(true);
    conteneur->setWidth(cote);
    conteneur->setHeight(cote);
    if (cible) conteneur->setPos(cible->x(), cible->y());
    w->setChildLooks(conteneur, {2});
    conteneur->setMouseEnabled(false);
    return true;
}

void FenetreQR::annuler() {
    Node* w = codeQR_.get();
    boutons_.clear();
    if (!w) return;
    if (Stage::current().focus() && w->contains(Stage::current().focus())) Stage::current().setFocus(nullptr);
    if (Node* v = voile_.get()) tween(v).to(Prop::Alpha, 0).duration(Duree);
    tween(w).to(Prop::Y, 0).to(Prop::Alpha, 0).duration(Duree).then([this] {
        retireApres(codeQR_);
        retireApres(voile_);
        if (fermee_) fermee_();
    });
}

void FenetreQR::modifier() {
    ouvre(false);
}
