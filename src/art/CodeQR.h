#pragma once
#include <QString>
#include <memory>

class Node;
class TextField;

// The QR window `codeQR`, drawn from the top-left corner of the report it opens in. Page 1 (name
// entry): the editable fields `ch_Nom` and `ch_Prenom` side by side, the message `alerte`, and the
// buttons `btAnnuler` and `btValider`. Page 2 (the code): the same two fields one above the other,
// the buttons `btFermer` and `btModifier`, and the placeholder `cibleQR` whose position and width
// give the place and size of the code.
namespace art {

std::unique_ptr<Node> codeQR(const QString& name = "codeQR");

// Turns the window to a page and lays the two fields out for it (side by side with a frame on page
// 1, one above the other without a frame on page 2).
void pageCodeQR(Node* codeQR, int page);

// Fits a name field to its page: the text at the page's size (26 on page 1, 30 on page 2), smaller
// when the name would not fit the field's width, down to 16; page 1 runs it again after every edit.
void ajusteChampQR(TextField* champ, int page);

} // namespace art
