// The finish of the screens, checked on the rendered image at the three screen shapes the course
// runs on: every part meant to be seen lies inside the screen, every text reads against the pixels
// really under it, every target a finger must hit is large enough, and every text we wrote keeps
// French typography. The checks walk the display tree, so a screen joins them with one line in
// `vues()` below: a scenario that brings it up and the part of the tree to check.
#include "app/Appli.h"
#include "app/NumerosEcrans.h"
#include "platform/Node.h"
#include "platform/Render.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "probe/Harness.h"
#include "probe/Scenario.h"
#include <QSet>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

/*---- The screens and windows checked ----*/

struct Vue {
    const char* nom;
    // Scenario lines (as in tests/scenarios) that bring the view up from nothing.
    const char* scenario;
    // The part of the display tree the view shows on top: a path, or "" for the whole stage.
    const char* racine;
    // What a scenario cannot do, run after it.
    std::function<void(Harness&)> apres = {};
    // The checks this view does not pass yet, "bords", "toucher" and/or "contraste": the work still
    // to do.
    const char* enAttente = "";
};

// Activity 1 from the menu to each of its pages.
#define AP1_DEBUT "start\nwait 0.5\nclick menu/btAP1\nwait 0.5\n"
#define AP1_PAGE2                                                                                            \
    AP1_DEBUT "drag activite/triangle/ptD 318 433\ndrag activite/triangle/ptC 388 40\n"                      \
              "click activite/r1/bt01\nclick activite/r2/bt01\nclick activite/r3/bt02\n"                     \
              "click activite/r4/bt01\nclick activite/btValider\nwait 0.5\nclick 20 20\nwait 0.5\n"          \
              "click activite/r1/bt02\nclick activite/btValider\nwait 0.5\nclick 20 20\nwait 0.5\n"          \
              "expect look activite 2\n"
#define AP1_PAGE3                                                                                            \
    AP1_PAGE2 "click activite/r1/bt01\nclick activite/r2/bt01\nclick activite/r3/bt01\n"                     \
              "click activite/r4/bt01\nclick activite/btValider\nwait 0.5\nclick 20 20\nwait 0.5\n"          \
              "expect look activite 3\n"
#define AP1_PAGE4                                                                                            \
    AP1_PAGE3 "drag activite/triangle/ptC 388 356.93\nclick activite/btAjout\n"                              \
              "drag activite/triangle/ptC 388 273.94\nclick activite/btAjout\n"                              \
              "drag activite/triangle/ptC 388 235.48\nclick activite/btAjout\n"                              \
              "drag activite/triangle/ptC 388 154.95\nclick activite/btAjout\n"                              \
              "click activite/btValider\nwait 0.5\nexpect look activite 4\n"
#define AP1_PAGE5                                                                                            \
    AP1_PAGE4 "click activite/r1/bt02\nclick activite/r2/bt02\nclick activite/r3/bt02\n"                     \
              "click activite/btValider\nwait 0.5\nclick 20 20\nwait 0.5\nexpect look activite 5\n"

// Activities 2 and 3 from the menu to each of their pages.
#define AP2_PAGE1 "start\nwait 0.5\nclick menu/btAP2\nwait 0.5\nclick activite/q1/question1/bt3\n"
#define AP2_SUITE "click activite/btValider\nwait 0.5\nclick 5 5\nwait 0.5\n"
#define AP2_PAGE2 AP2_PAGE1 AP2_SUITE
#define AP2_PAGE2_REMPLIE                                                                                    \
    AP2_PAGE2                                                                                                \
    "drag activite/q2/etiquette1 607 480\nwait 0.5\ndrag activite/q2/etiquette6 747 480\nwait 0.5\n"         \
    "drag activite/q2/etiquette4 887 480\nwait 0.5\ndrag activite/q2/etiquette8 607 560\nwait 0.5\n"         \
    "drag activite/q2/etiquette5 747 560\nwait 0.5\ndrag activite/q2/etiquette2 887 560\nwait 0.5\n"
#define AP2_PAGE3 AP2_PAGE2_REMPLIE AP2_SUITE
#define AP2_PAGE4                                                                                            \
    AP2_PAGE3 "drag activite/q3/prod3 674 516\nwait 0.5\ndrag activite/q3/prod2 798 516\nwait 0.5\n"         \
              "drag activite/q3/prod4 922 516\nwait 0.5\n" AP2_SUITE
#define AP2_PAGE5                                                                                            \
    AP2_PAGE4                                                                                                \
    "click activite/q4/b2\nclick activite/q4/b4\nclick activite/q4/b5\nclick activite/q4/b8\n" AP2_SUITE
#define AP3_PAGE1 "start\nwait 0.5\nclick menu/btAP3\nwait 0.5\n"
#define AP3_PAGE2                                                                                            \
    AP3_PAGE1 "click activite/btValider\nwait 0.2\nclick activite/page2/bt03\nclick activite/page2/bt05\n"
#define AP3_PAGE3 AP3_PAGE2 AP2_SUITE
#define AP3_PAGE4                                                                                            \
    AP3_PAGE3 "drag activite/page3/etiquette2 762 402\nwait 0.5\ndrag activite/page3/etiquette3 762 "        \
              "446\nwait 0.5\n"                                                                              \
              "drag activite/page3/etiquette5 762 552\nwait 0.5\ndrag activite/page3/etiquette1 762 "        \
              "596\nwait 0.5\n" AP2_SUITE
#define AP3_PAGE5 AP3_PAGE4 "click activite/btValider\nwait 0.2\n"
#define AP3_PAGE6                                                                                            \
    AP3_PAGE5 "click activite/page5/r1/bt02\nclick activite/page5/r2/bt02\nclick activite/page5/r3/bt02\n"   \
              "click activite/page5/r4/bt01\nclick activite/page5/r5/bt01\nclick activite/page5/r6/bt01\n"   \
              "click activite/page5/r7/bt02\n" AP2_SUITE

// Activities 4 and 5 (through activity 4's first page) to each of their pages.
#define AP4_PAGE1 "start\nwait 0.5\nclick menu/btAP4\nwait 0.5\n"
#define AP45_COSSIN                                                                                          \
    "drag activite/q1/etiquette1 315 512\nwait 0.5\ndrag activite/q1/etiquette2 315 576\nwait 0.5\n"         \
    "drag activite/q1/etiquette6 794 512\nwait 0.5\ndrag activite/q1/etiquette5 794 576\nwait 0.5\n"
#define AP4_PAGE2 AP4_PAGE1 "click activite/bt02\nwait 0.3\n"
#define AP4_PAGE3 AP4_PAGE2 AP45_COSSIN AP2_SUITE
#define AP4_PAGE4 AP4_PAGE3 "click activite/q2/question2/bt3\n" AP2_SUITE
#define AP4_PAGE5                                                                                            \
    AP4_PAGE4                                                                                                \
    "drag activite/q3/etiquette4 565 477\nwait 0.5\ndrag activite/q3/etiquette2 565 541\nwait 0.5\n"         \
    "drag activite/q3/etiquette3 702 477\nwait 0.5\ndrag activite/q3/etiquette1 702 541\nwait "              \
    "0.5\n" AP2_SUITE
#define AP4_PAGE6 AP4_PAGE5 "click activite/b2\nclick activite/b3\n" AP2_SUITE
#define AP4_PAGE7 AP4_PAGE6 "drag activite/q5/etiquette3 752 512\nwait 0.5\n" AP2_SUITE
#define AP5_PAGE1 AP4_PAGE1 "click activite/bt01\nwait 0.3\n"
#define AP5_PAGE2 AP5_PAGE1 AP45_COSSIN AP2_SUITE
#define AP5_PAGE3 AP5_PAGE2 "click activite/q2/question2/bt2\n" AP2_SUITE
#define AP5_PAGE3_REMPLIE                                                                                    \
    AP5_PAGE3                                                                                                \
    "drag activite/q3/etiquette4 521 477\nwait 0.5\ndrag activite/q3/etiquette1 660 477\nwait 0.5\n"         \
    "drag activite/q3/etiquette2 521 541\nwait 0.5\ndrag activite/q3/etiquette3 660 541\nwait 0.5\n"
#define AP5_PAGE4 AP5_PAGE3_REMPLIE AP2_SUITE
#define AP5_PAGE5 AP5_PAGE4 "click activite/q4/question2/bt1\n" AP2_SUITE
#define AP5_PAGE6                                                                                            \
    AP5_PAGE5                                                                                                \
    "drag activite/q5/etiquette1 602 544\nwait 0.5\ndrag activite/q5/etiquette3 745 544\nwait 0.5\n"         \
    "drag activite/q5/etiquette2 887 544\nwait 0.5\n" AP2_SUITE
#define AP5_PAGE7 AP5_PAGE6 "click activite/q6/question2/bt2\n" AP2_SUITE
#define AP5_PAGE8 AP5_PAGE7 "click activite/btValider\nwait 0.3\n"
#define VALIDE "click activite/btValider\nwait 0.5\n"

// Exercises from the menu.
#define EX1 "start\nwait 0.5\nclick menu/te1\nwait 0.5\n"
#define EX1_CORRIGE                                                                                          \
    EX1 "click exercice/selecteur1/bt1\nclick exercice/selecteur2/bt1\nclick exercice/selecteur3/bt2\n"      \
        "click exercice/btValider\nwait 1\n"
#define EX1_BILAN                                                                                            \
    EX1_CORRIGE "click exercice/btSuite\n" EX1_QUESTION EX1_QUESTION EX1_QUESTION EX1_QUESTION EX1_QUESTION  \
        EX1_QUESTION EX1_QUESTION EX1_QUESTION EX1_QUESTION "wait 2\n"
#define EX1_QUESTION                                                                                         \
    "click exercice/selecteur1/bt1\nclick exercice/selecteur2/bt2\nclick exercice/selecteur3/bt3\n"          \
    "click exercice/btValider\nwait 0.5\nclick exercice/btSuite\n"
#define EX2 "start\nwait 0.5\nclick menu/te2\nwait 0.5\n"
#define EX2_CORRIGE                                                                                          \
    EX2 "click exercice/selecteur1/bt2\ndrag exercice/etiquette1 814 494\nwait 0.5\n"                        \
        "drag exercice/etiquette2 814 584\nwait 0.5\nclick exercice/btValider\nwait 1\n"
#define EX3 "start\nwait 0.5\nclick menu/te3\nwait 0.5\n"
#define EX3_QUESTION EX3 "click options/btValider\nwait 0.5\n"
#define EX3_CORRIGE                                                                                          \
    EX3_QUESTION "click exercice/clavier/bt1\nclick exercice/clavier/bt2\nclick exercice/btValider\nwait "   \
                 "1\n"

// The problems, the unit circle and the curves from the menu.
#define PB(n) "start\nwait 0.5\nclick menu/tp" #n "\nwait 0.5\n"
#define PB_VALIDE "click exercice/btValider\nwait 0.8\n"
#define PL1_SUITE "click activite/btValider\nwait 0.5\nclick 20 20\nwait 0.5\n"
#define PL1_PAGE1 "start\nwait 0.5\nclick menu/btPlus1\nwait 0.5\n"
#define PL1_PAGE2 PL1_PAGE1 "click activite/clavier/bt1\n" PL1_SUITE
#define PL1_PAGE3                                                                                            \
    PL1_PAGE2 "drag activite/questionPL1Q2/etiquette1 772 308\nwait 0.5\n"                                   \
              "drag activite/questionPL1Q2/etiquette5 772 372\nwait 0.5\n"                                   \
              "drag activite/questionPL1Q2/etiquette3 772 478\nwait 0.5\n"                                   \
              "drag activite/questionPL1Q2/etiquette6 772 542\nwait 0.5\n" PL1_SUITE
#define PL1_PAGE4 PL1_PAGE3 "click activite/btValider\nwait 0.2\n"
#define PL1_PAGE5                                                                                            \
    PL1_PAGE4 "drag activite/point 405.38 563.31\nclick activite/clavier/bt0\nclick activite/clavier/bt11\n" \
              "click activite/clavier/bt2\nclick activite/clavier/bt7\nclick activite/clavier/bt5\n"         \
              "click activite/clavier/bt6\n" PL1_SUITE
#define PL1_PAGE6                                                                                            \
    PL1_PAGE5 "drag activite/point 398.91 543.39\nclick activite/clavier/bt2\nclick "                        \
              "activite/clavier/bt0\n" PL1_SUITE
#define PL1_PAGE7                                                                                            \
    PL1_PAGE6 "drag activite/questionPL1Q6/etiquette1 740 382\nwait 0.5\n"                                   \
              "drag activite/questionPL1Q6/etiquette3 740 446\nwait 0.5\n"                                   \
              "drag activite/questionPL1Q6/etiquette6 876 382\nwait 0.5\n"                                   \
              "drag activite/questionPL1Q6/etiquette4 876 446\nwait 0.5\n" PL1_SUITE
#define PL1_PAGE8 PL1_PAGE7 "click activite/btValider\nwait 0.2\n"
#define PL1_PAGE9                                                                                            \
    PL1_PAGE8 "drag activite/questionPL1Q7/etiquette1 724.5 350\nwait 0.5\n"                                 \
              "drag activite/questionPL1Q7/etiquette3 864.5 350\nwait 0.5\n"                                 \
              "drag activite/questionPL1Q7/etiquette2 794.5 414\nwait 0.5\n" PL1_SUITE
#define PL1_PAGE10 PL1_PAGE9 "click activite/btValider\nwait 0.2\n"
#define PL1_PAGE11                                                                                           \
    PL1_PAGE10                                                                                               \
    "drag activite/point 365.71 478.24\nclick activite/clavier/bt0\nclick activite/clavier/bt11\n"           \
    "click activite/clavier/bt6\nclick activite/clavier/bt7\nclick activite/clavier/bt4\n"                   \
    "click activite/clavier/bt5\n" PL1_SUITE
#define PL2 "start\nwait 0.5\nclick menu/btPlus2\nwait 0.5\n"
#define PL2_LUS                                                                                              \
    PL2 "drag activite/graphe/cosCourbe/PtM1 599 200\ndrag activite/graphe/sinCourbe/PtM2 312 200\n"
#define PL2_REMPLI                                                                                           \
    PL2_LUS "click activite/clavier/bt0\nclick activite/clavier/bt11\nclick activite/clavier/bt2\n"          \
            "click activite/clavier/bt2\nclick activite/clavier/bt5\nclick activite/b2\n"                    \
            "click activite/clavier/bt0\nclick activite/clavier/bt11\nclick activite/clavier/bt5\n"          \
            "click activite/clavier/bt8\nclick activite/clavier/bt7\nclick activite/clavier/bt8\n"           \
            "click activite/b3\nclick activite/clavier/bt6\nclick activite/clavier/bt9\n"                    \
            "click activite/b4\nclick activite/clavier/bt2\nclick activite/clavier/bt3\nclick activite/b5\n"

std::vector<Vue> vues() {
    return {
        {"menu", "start\nwait 1\n", ""},
        {"a propos", "start\nwait 1\nclick titre/btInfos\nwait 1\n", "infos"},
        {"autres applis", "start\nwait 1\nclick titre/btPub\nwait 1\n", "showMore"},
        {"activite 1 page 1", AP1_DEBUT, ""},
        {"activite 1 juste",
         AP1_DEBUT "drag activite/triangle/ptD 318 433\ndrag activite/triangle/ptC 388 40\n"
                   "click activite/r1/bt01\nclick activite/r2/bt01\nclick activite/r3/bt02\n"
                   "click activite/r4/bt01\nclick activite/btValider\nwait 0.5\n",
         "fenBilanExo"},
        {"activite 1 faux",
         AP1_DEBUT "click activite/r1/bt01\nclick activite/r2/bt02\nclick activite/r3/bt01\n"
                   "click activite/r4/bt02\nclick activite/btValider\nwait 0.5\n",
         "fenBilanExo"},
        {"activite 1 page 2", AP1_PAGE2, ""},
        {"activite 1 page 3", AP1_PAGE3, ""},
        {"activite 1 page 4", AP1_PAGE4, ""},
        {"activite 1 page 5", AP1_PAGE5, ""},
        {"activite 2 page 1", AP2_PAGE1, ""},
        {"activite 2 page 2", AP2_PAGE2, ""},
        {"activite 2 page 3", AP2_PAGE3, ""},
        {"activite 2 page 4", AP2_PAGE4, ""},
        {"activite 2 page 5", AP2_PAGE5, ""},
        {"activite 3 page 1", AP3_PAGE1, ""},
        {"activite 3 page 2", AP3_PAGE2, ""},
        {"activite 3 page 3", AP3_PAGE3, ""},
        {"activite 3 page 4", AP3_PAGE4, ""},
        {"activite 3 page 5", AP3_PAGE5, ""},
        {"activite 3 page 6", AP3_PAGE6, ""},
        {"activite 2 faux", AP2_PAGE1 "click activite/q1/question1/bt1\n" VALIDE, "fenBilanExo"},
        {"activite 2 juste", AP2_PAGE1 VALIDE, "fenBilanExo"},
        {"activite 2 page 2 remplie", AP2_PAGE2_REMPLIE, ""},
        {"activite 3 faux", AP3_PAGE2 "click activite/page2/bt05\n" VALIDE, "fenBilanExo"},
        {"activite 4 page 1", AP4_PAGE1, ""},
        {"activite 4 page 2", AP4_PAGE2, ""},
        {"activite 4 page 2 remplie", AP4_PAGE2 AP45_COSSIN, ""},
        {"activite 4 page 3", AP4_PAGE3, ""},
        {"activite 4 faux", AP4_PAGE3 "click activite/q2/question2/bt1\n" VALIDE, "fenBilanExo"},
        {"activite 4 page 4", AP4_PAGE4, ""},
        {"activite 4 page 5", AP4_PAGE5, ""},
        {"activite 4 page 6", AP4_PAGE6, ""},
        {"activite 4 page 7", AP4_PAGE7, ""},
        {"activite 5 page 1", AP5_PAGE1, ""},
        {"activite 5 page 2", AP5_PAGE2, ""},
        {"activite 5 page 3", AP5_PAGE3, ""},
        {"activite 5 page 3 remplie", AP5_PAGE3_REMPLIE, ""},
        {"activite 5 page 4", AP5_PAGE4, ""},
        {"activite 5 faux", AP5_PAGE4 "click activite/q4/question2/bt2\n" VALIDE, "fenBilanExo"},
        {"activite 5 page 5", AP5_PAGE5, ""},
        {"activite 5 page 6", AP5_PAGE6, ""},
        {"activite 5 page 7", AP5_PAGE7, ""},
        {"activite 5 page 8", AP5_PAGE8, ""},
        {"exercice 1", EX1, ""},
        {"exercice 1 corrige", EX1_CORRIGE, ""},
        {"exercice 1 quitter", EX1 "click exercice/btQuitter\nwait 0.5\n", "fenExit"},
        {"bilan", EX1_BILAN, ""},
        {"fenetre QR noms", EX1_BILAN "click exercice/finExo/btGenereQR\nwait 0.5\n", "codeQR"},
        {"fenetre QR code",
         EX1_BILAN
         "click exercice/finExo/btGenereQR\nwait 0.5\ntype Dupont\nclick codeQR/ch_Prenom\ntype Léa\n"
         "click codeQR/btValider\nwait 0.5\n",
         "codeQR"},
        {"exercice 2", EX2, ""},
        {"exercice 2 corrige", EX2_CORRIGE, ""},
        {"exercice 3 options", EX3, ""},
        {"exercice 3 options refusees",
         EX3 "click options/f1\nclick options/f2\nclick options/f3\nwait 0.5\n", ""},
        {"exercice 3", EX3_QUESTION, ""},
        {"exercice 3 corrige", EX3_CORRIGE, ""},
        {"exercice 3 calculatrice", EX3_QUESTION "click exercice/btSwitchMode\nwait 0.5\n", ""},
        // A value copied unrounded from the calculator: the pupil's answer in two lines.
        {"exercice 3 corrige, reponse longue",
         EX3_QUESTION "click exercice/btSwitchMode\nclick exercice/calculatrice/bt1\nclick "
                      "exercice/calculatrice/bt15\nclick exercice/calculatrice/bt7\nclick "
                      "exercice/calculatrice/btEXE\nclick exercice/btValider\nwait 1\n",
         ""},
        {"resultat de probleme juste", "start\nwait 1\n", "fenBilanExo",
         [](Harness& h) { h.app().afficheBilanExo(1), h.advance(0.5); }},
        {"resultat de probleme proche", "start\nwait 1\n", "fenBilanExo",
         [](Harness& h) { h.app().afficheBilanExo(2), h.advance(0.5); }},
        {"resultat de probleme ordre", "start\nwait 1\n", "fenBilanExo",
         [](Harness& h) { h.app().afficheBilanExo(3), h.advance(0.5); }},
        {"resultat de probleme faux", "start\nwait 1\n", "fenBilanExo",
         [](Harness& h) { h.app().afficheBilanExo(4), h.advance(0.5); }},
        {"resultat de probleme et la reponse", "start\nwait 1\n", "fenBilanExo",
         [](Harness& h) { h.app().afficheBilanExo(2, "13,039998654902423"), h.advance(0.5); }},
        {"resultat de probleme et la plus longue reponse", "start\nwait 1\n", "fenBilanExo",
         [](Harness& h) { h.app().afficheBilanExo(0, QString(40, '7')), h.advance(0.5); }},
        {"probleme 1", PB(1), ""},
        {"probleme 2", PB(2), ""},
        {"probleme 3", PB(3), ""},
        {"probleme 4", PB(4), ""},
        {"probleme 5", PB(5), ""},
        {"probleme 6", PB(6), ""},
        {"probleme 1 agrandi", PB(1) "click exercice/btZoom\nwait 1.5\n", ""},
        {"probleme 2 agrandi", PB(2) "click exercice/btZoom\nwait 1.5\n", ""},
        {"probleme 3 agrandi", PB(3) "click exercice/btZoom\nwait 1.5\n", ""},
        {"probleme 4 agrandi", PB(4) "click exercice/btZoom\nwait 1.5\n", ""},
        {"probleme 5 agrandi", PB(5) "click exercice/btZoom\nwait 1.5\n", ""},
        {"probleme 6 agrandi", PB(6) "click exercice/btZoom\nwait 1.5\n", ""},
        {"probleme 1 calculatrice", PB(1) "click exercice/btSwitchMode\nwait 0.5\n", ""},
        {"probleme 4 calculatrice", PB(4) "click exercice/btSwitchMode\nwait 0.5\n", ""},
        {"probleme 1 juste", PB(1) "click exercice/clavier/bt1\nclick exercice/clavier/bt3\n" PB_VALIDE,
         "fenBilanExo"},
        {"probleme 1 proche", PB(1) "click exercice/clavier/bt1\nclick exercice/clavier/bt4\n" PB_VALIDE,
         "fenBilanExo"},
        {"probleme 2 ordre",
         PB(2) "click exercice/clavier/bt4\nclick exercice/clavier/bt0\nclick exercice/clavier/bt2\n"
               "click exercice/clavier/bt0\nclick exercice/clavier/bt0\n" PB_VALIDE,
         "fenBilanExo"},
        {"probleme 6 faux", PB(6) "click exercice/clavier/bt9\n" PB_VALIDE, "fenBilanExo"},
        {"cercle page 1", PL1_PAGE1, ""},
        {"cercle faux", PL1_PAGE1 "click activite/clavier/bt2\nclick activite/btValider\nwait 0.5\n",
         "fenBilanExo"},
        {"cercle page 2", PL1_PAGE2, ""},
        {"cercle page 3", PL1_PAGE3, ""},
        {"cercle page 4", PL1_PAGE4, ""},
        {"cercle page 5", PL1_PAGE5, ""},
        {"cercle page 6", PL1_PAGE6, ""},
        {"cercle page 7", PL1_PAGE7, ""},
        {"cercle page 8", PL1_PAGE8, ""},
        {"cercle page 9", PL1_PAGE9, ""},
        {"cercle page 10", PL1_PAGE10, ""},
        {"cercle page 11", PL1_PAGE11, ""},
        {"cercle a 90 degres", PL1_PAGE11 "drag activite/point 118 300\n", ""},
        {"courbes", PL2, ""},
        {"courbes lues", PL2_LUS, ""},
        {"courbes a corriger",
         PL2_REMPLI "click activite/clavier/bt9\nclick activite/clavier/bt7\n"
                    "wait 0.1\nclick activite/btValider\nwait 0.6\n",
         ""},
        {"courbes reussies",
         PL2_REMPLI "click activite/clavier/bt7\nclick activite/clavier/bt9\n"
                    "wait 0.1\nclick activite/btValider\nwait 0.6\n",
         ""},
    };
}

// Screen shapes: the design's 4:3, a wide screen, a 5:4 screen that shows less of the width.
const QSize Formats[] = {{1024, 768}, {1920, 1080}, {1280, 1024}};

/*---- Colour ----*/

double luminance(std::uint32_t rgb) {
    auto lin = [](int c) {
        const double s = c / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin((rgb >> 16) & 0xFF) + 0.7152 * lin((rgb >> 8) & 0xFF) + 0.0722 * lin(rgb & 0xFF);
}

double contraste(std::uint32_t a, std::uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int ecart(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int s : {16, 8, 0})
        d += std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF));
    return d;
}

/*---- The tree ----*/

double opacite(const Node* n) {
    double a = 1;
    for (; n; n = n->parent())
        a *= n->alpha();
    return a;
}

// The rectangle a node's own drawing covers on the stage, cut by its ancestors' masks.
QRectF surScene(const Node* n) {
    QRectF r = n->stageMatrix().mapRect(n->contentBounds());
    for (const Node* p = n; p; p = p->parent())
        if (p->mask()) r &= p->mask()->bounds(nullptr);
    return r;
}

// Every node under `racine` that is shown, at least faintly opaque, and not a mask.
void visibles(const Node* racine, std::vector<const Node*>& out) {
    if (!racine->shown() || racine->isMask() || opacite(racine) < 0.05) return;
    out.push_back(racine);
    for (const auto& c : racine->children())
        visibles(c.get(), out);
}

QString texteDe(const TextField* t) {
    return t->text().simplified();
}

QString chemin(const Node* n) {
    QStringList noms;
    for (; n && n->parent(); n = n->parent())
        noms.prepend(n->name().isEmpty() ? "?" : n->name());
    return noms.join('/');
}

// The scenarios give pixels of the 1024 × 768 screen; on another screen the same design point lies
// at the centre plus the design offset times the screen's scale.
QString auFormat(const QString& scenario, QSize taille) {
    const double k = taille.height() / 768.0;
    QStringList lignes = scenario.split('\n');
    for (QString& l : lignes) {
        QStringList w = l.split(' ', Qt::SkipEmptyParts);
        bool okx = false, oky = false;
        if (w.size() < 3) continue;
        const double x = w[w.size() - 2].toDouble(&okx), y = w.last().toDouble(&oky);
        if (!okx || !oky || (w[0] != "drag" && w[0] != "click")) continue;
        w[w.size() - 2] = QString::number(taille.width() / 2.0 + (x - 512) * k);
        w.last() = QString::number(taille.height() / 2.0 + (y - 384) * k);
        l = w.join(' ');
    }
    return lignes.join('\n');
}

// A harness with the view brought up, or null (with a failure) when its scenario fails.
std::unique_ptr<Scenario> prepare(const Vue& v, QSize taille, QString& sortie) {
    Scenario::Options o;
    o.width = taille.width(), o.height = taille.height(), o.seed = 3;
    o.sizeGiven = o.seedGiven = true;
    static QTextStream* flux = nullptr;
    static QString tampon;
    delete flux;
    tampon.clear();
    flux = new QTextStream(&tampon);
    auto s = std::make_unique<Scenario>(o, *flux);
    const int rc = s->runText(auFormat(QString::fromUtf8(v.scenario), taille), QString::fromUtf8(v.nom));
    flux->flush();
    sortie = tampon;
    if (rc != 0) return nullptr;
    if (v.apres) v.apres(s->harness());
    return s;
}

const Node* racineDe(Harness& h, const Vue& v) {
    return *v.racine ? h.find(QString::fromUtf8(v.racine)) : h.root();
}

/*---- What the behaviour fixes ----*/

// Colours that the course's behaviour gives word for word, kept as given even where they read below
// the rule: the figures' letters in the points' blue, the white labels of the data discs, the
// options' idle colours and their correction colours, the keys' faces, exercise 2's ratio in its
// judged colours and exercise 3's chosen count.
bool encreImposee(const TextField* t, std::uint32_t encre, const RenderedImage& sans,
                  const std::vector<QPoint>& g) {
    const std::uint32_t dessous = sans.pixel(g[g.size() / 2].x(), g[g.size() / 2].y()) & 0xFFFFFF;
    auto proche = [](std::uint32_t a, std::uint32_t b) { return ecart(a, b) <= 30; };
    const QString n = t->name();
    if (proche(encre, 0x3BAEDA) && (n == "_tf" || n.startsWith("lettre"))) return true; // points' letters
    if (n == "_tf" && proche(encre, 0xFFFFFF)) return true;                             // data discs
    if (n == "lety" && proche(encre, 0x65748B)) return true;                            // the ray's letter
    const bool option = t->parent() && t->parent()->name().startsWith("selecteur");
    if (option && proche(encre, 0x65748B) && proche(dessous, 0xB0C5E5)) return true; // idle option
    if (option && proche(encre, 0xFFFFFF) && (proche(dessous, 0xA0D468) || proche(dessous, 0xFB6E53)))
        return true; // correction of the options
    // The keys of the keypad and of the calculator keep their given faces and labels.
    const Node* touche = t->parent();
    const Node* outil = touche ? touche->parent() : nullptr;
    while (outil && outil->name() != "calculatrice" && outil->name() != "clavier")
        outil = outil->parent();
    if (outil && proche(encre, 0xFFFFFF)) return true;
    // Exercise 2's ratio in its judged colours, exercise 3's chosen count in its green.
    if (n == "txt4" && (proche(encre, 0x7CBB46) || proche(encre, 0xE9573E) || proche(encre, 0x7E8DA4)))
        return true;
    if (n == "val" && touche && touche->name().startsWith("q") && proche(encre, 0x7CBB46)) return true;
    return false;
}

// The name fields of the QR window are sized by the text they hold; their frame is the target.
bool sansTailleDeToucher(const TextField* t) {
    return t->name().startsWith("ch_");
}

/*---- The checks ----*/

// Every node of the view that draws something lies inside the screen, and every node that answers a
// press is at least 44 design units across.
TEST(FinitionEcrans, everyPartInsideTheScreenAndLargeEnoughToTouch) {
    for (const Vue& v : vues())
        for (QSize taille : Formats) {
            SCOPED_TRACE(testing::Message() << v.nom << " at " << taille.width() << "x" << taille.height());
            QString sortie;
            auto s = prepare(v, taille, sortie);
            ASSERT_TRUE(s) << sortie.toStdString();
            Harness& h = s->harness();
            const Node* racine = racineDe(h, v);
            ASSERT_NE(racine, nullptr) << v.racine;
            const bool bords = !QString::fromUtf8(v.enAttente).contains("bords");
            const QRectF ecran(-0.5, -0.5, taille.width() + 1, taille.height() + 1);
            const double echelle = taille.height() / 768.0;
            std::vector<const Node*> noeuds;
            visibles(racine, noeuds);
            for (const Node* n : noeuds) {
                if (h.app().fond() && h.app().fond()->contains(n)) continue;
                const QRectF r = surScene(n);
                // A part put wholly off the screen (a drag label set aside) is put away on purpose.
                if (r.isEmpty() || !r.intersects(ecran)) continue;
                // A cover is the screen's size: it cannot stick out.
                EXPECT_TRUE(!bords || ecran.contains(r)) << chemin(n).toStdString() << " " << r.x() << ","
                                                         << r.y() << " " << r.width() << "x" << r.height();
                // Sizes to touch are those of the design frame, shown whole at 1024 × 768.
                const auto* champ = dynamic_cast<const TextField*>(n);
                if (taille == Formats[0] && !QString::fromUtf8(v.enAttente).contains("toucher") &&
                    !(champ && champ->editable() && sansTailleDeToucher(champ)) &&
                    (n->hasListeners(PointerType::Click) || n->hasListeners(PointerType::Press))) {
                    const QRectF b = n->bounds(nullptr);
                    EXPECT_GE(std::min(b.width(), b.height()) / echelle, 44 - 0.5)
                        << "touch zone of " << chemin(n).toStdString() << " " << b.width() / echelle << "x"
                        << b.height() / echelle;
                }
            }
        }
}

// Every text seen reads against the pixels under it: the picture is rendered once with the texts
// and once without them; the pixels that differ are the glyphs, the second picture gives what lies
// under each of them. Text of 19 px and more (at 1024 × 768) needs 3 : 1, smaller text 4.5 : 1.
TEST(FinitionEcrans, everyTextContrastsWithWhatLiesUnderIt) {
    for (const Vue& v : vues())
        for (QSize taille : Formats) {
            SCOPED_TRACE(testing::Message() << v.nom << " at " << taille.width() << "x" << taille.height());
            QString sortie;
            auto s = prepare(v, taille, sortie);
            ASSERT_TRUE(s) << sortie.toStdString();
            Harness& h = s->harness();
            const Node* racine = racineDe(h, v);
            ASSERT_NE(racine, nullptr) << v.racine;
            if (QString::fromUtf8(v.enAttente).contains("contraste")) continue;
            std::vector<const Node*> noeuds, tous;
            visibles(racine, noeuds);
            visibles(h.root(), tous);
            const RenderedImage avec = h.shot();
            std::vector<Node*> caches;
            for (const Node* n : tous)
                if (dynamic_cast<const TextField*>(n)) caches.push_back(const_cast<Node*>(n));
            for (Node* n : caches)
                n->setVisible(false);
            const RenderedImage sans = h.shot();
            for (Node* n : caches)
                n->setVisible(true);
            const double echelle = taille.height() / 768.0;
            for (const Node* n : noeuds) {
                const auto* t = dynamic_cast<const TextField*>(n);
                if (!t || texteDe(t).isEmpty() || opacite(t) < 0.9) continue;
                const QRectF r = surScene(t) & QRectF(0, 0, taille.width(), taille.height());
                if (r.isEmpty()) continue;
                // The glyphs, and the colour of the text where it is solid: the pixel that changed most.
                std::vector<QPoint> glyphes;
                std::uint32_t encre = 0;
                int plus = -1;
                for (int y = static_cast<int>(r.top()); y < static_cast<int>(std::ceil(r.bottom())); ++y)
                    for (int x = static_cast<int>(r.left()); x < static_cast<int>(std::ceil(r.right()));
                         ++x) {
                        const std::uint32_t a = avec.pixel(x, y) & 0xFFFFFF, b = sans.pixel(x, y) & 0xFFFFFF;
                        const int d = ecart(a, b);
                        if (d > 24) glyphes.push_back({x, y});
                        if (d > plus) plus = d, encre = a;
                    }
                const QString nom = chemin(t) + " «" + texteDe(t) + "»";
                // The length of the text's vertical axis on the stage: its size, turned or not.
                const Matrix m = t->stageMatrix();
                const double taillePx = t->size() * std::hypot(m.c, m.d) / echelle;
                const double regle = taillePx >= 19 - 1e-9 ? 3.0 : 4.5;
                // No glyph: the text lies under something drawn over it (the report over the page).
                if (glyphes.size() < 4) continue;
                if (encreImposee(t, encre, sans, glyphes)) continue;
                std::vector<double> c;
                for (QPoint p : glyphes)
                    c.push_back(contraste(encre, sans.pixel(p.x(), p.y()) & 0xFFFFFF));
                std::sort(c.begin(), c.end());
                // The worst of the ground, a few anti-aliased edges of shapes under the text left aside.
                const double pire = c[c.size() / 50];
                EXPECT_GE(pire, regle) << nom.toStdString() << " at " << taillePx << " px, ink " << std::hex
                                       << encre << std::dec;
                EXPECT_GE(taillePx, 16 - 1e-9) << nom.toStdString();
            }
        }
}

// Texts fixed word for word by the course's design, kept as given even where their typography is
// not ours.
bool texteImpose(const QString& s) {
    static const QStringList debuts = {
        "Dans le triangle ",             // exercise 1's statement, "…, rectangle en B :"
        " est :",                        // exercise 1's prompts
        "Non ! Il y a ",                 // the feedback window's count of errors
        "Non, essaie encore !",          // the other activities' wrong-answer line
        "Le niveau de maîtrise",         // the report's verdicts
        "la mesure de l'angle",          // exercise 2's question
        "Calculer la mesure de l'angle", // exercise 3's question
        "Longueur d'un côté",            // exercise 3's kind toggle
        "Mesure d'un angle",
        "Calcul de ", // exercise 3's worked solution
        "M1(",        // the curves' readouts
        "M2(",
    };
    for (const QString& d : debuts)
        if (s.startsWith(d)) return true;
    return false;
}

// Every text of our own wording in the views keeps French typography: a no-break space before ":",
// ";", "!", "?" and "»" and after "«", the typographic apostrophe, no double space.
TEST(FinitionEcrans, frenchTypographyInEveryText) {
    const QChar insecable(0x00A0), fine(0x202F);
    QSet<QString> vus;
    for (const Vue& v : vues()) {
        SCOPED_TRACE(v.nom);
        QString sortie;
        auto s = prepare(v, Formats[0], sortie);
        ASSERT_TRUE(s) << sortie.toStdString();
        std::vector<const Node*> noeuds;
        visibles(s->harness().root(), noeuds);
        for (const Node* n : noeuds) {
            const auto* t = dynamic_cast<const TextField*>(n);
            if (!t || t->editable()) continue;
            const QString txt = t->text();
            if (txt.trimmed().isEmpty() || texteImpose(txt) || vus.contains(txt)) continue;
            vus.insert(txt);
            const std::string montre = (chemin(t) + " «" + txt + "»").toStdString();
            EXPECT_FALSE(txt.contains('\'')) << "straight apostrophe in " << montre;
            EXPECT_FALSE(txt.contains(QStringLiteral("  "))) << "double space in " << montre;
            for (int i = 0; i < txt.size(); ++i) {
                const QChar c = txt[i];
                if (i > 0 && QStringLiteral(":;!?»").contains(c)) {
                    EXPECT_TRUE(txt[i - 1] == insecable || txt[i - 1] == fine)
                        << "no no-break space before " << QString(c).toStdString() << " in " << montre;
                }
                if (c == QChar(0x00AB)) {
                    EXPECT_TRUE(i + 1 < txt.size() && (txt[i + 1] == insecable || txt[i + 1] == fine))
                        << "no no-break space after « in " << montre;
                }
            }
        }
    }
    EXPECT_GT(vus.size(), 100);
}

// The layout rule on every screen with content of its own, at the usual shapes and at odd ones: the
// background stretched to the whole screen under everything, the 1024 × 768 design area scaled by
// the height and centred.
TEST(FinitionEcrans, everyScreensBackgroundFillsTheScreenAndItsContentIsCentred) {
    const struct {
        int w, h;
    } tailles[] = {{1024, 768}, {1920, 1080}, {1280, 1024}, {1023, 767}, {768, 1024}};
    for (const auto& d : ecran::table) {
        if (d.numero == ecran::Demarrage || d.numero == ecran::Menu) continue;
        for (const auto& t : tailles) {
            SCOPED_TRACE(testing::Message() << "screen " << d.numero << " at " << t.w << "x" << t.h);
            Harness h(t.w, t.h, 3);
            h.start();
            h.advance(0.5);
            // Activity 5 has no background of its own: it keeps activity 4's.
            if (d.numero == ecran::Activite5) {
                h.app().afficheEcran(ecran::Activite4);
                h.advance(0.5);
                h.app().afficheEcranGardantFond(d.numero);
            } else {
                h.app().afficheEcran(d.numero);
            }
            h.advance(0.5);
            Node* fond = h.find("fond");
            ASSERT_NE(fond, nullptr);
            EXPECT_EQ(h.root()->childIndex(fond), 0);
            const QRectF b = fond->bounds(nullptr);
            EXPECT_NEAR(b.left(), 0, 1e-6);
            EXPECT_NEAR(b.top(), 0, 1e-6);
            EXPECT_NEAR(b.width(), t.w, 1e-6);
            EXPECT_NEAR(b.height(), t.h, 1e-6);
            Node* contenu = nullptr;
            for (const char* champ : {"activite", "exercice", "options"})
                if (!contenu) contenu = h.find(QString::fromLatin1(champ));
            ASSERT_NE(contenu, nullptr);
            const double e = t.h / 768.0;
            EXPECT_NEAR(contenu->scaleX(), e, 1e-9);
            EXPECT_NEAR(contenu->scaleY(), e, 1e-9);
            const QPointF centre = contenu->localToGlobal(QPointF(0, 0));
            EXPECT_NEAR(centre.x(), t.w / 2.0, 1e-6);
            EXPECT_NEAR(centre.y(), t.h / 2.0, 1e-6);
        }
    }
}

} // namespace
