/*
 * Writes a published name or description into its label and switches an object off while the text
 * is empty.
 */
#include "shell/prompts/data_labels.h"

#include "runtime/ui/label.h"

namespace shell {

void NameLabel::dirtyUpdate() {
  label->SetText(Model()->Name());
  (holder ? *holder : label->sceneObject()).SetActive(!label->Text().empty());
}

void DescriptionLabel::dirtyUpdate() {
  label->SetText(Model()->Description());
  label->sceneObject().SetActive(!label->Text().empty());
}

}  // namespace shell
