// SPDX-License-Identifier: MIT
#pragma once

#include "ui_TTeksturuForm.h"

#include "platform/DialogForm.h"

#include <array>

class ImageControl;
class MazePicture;

// Picks one of nine wall and one of nine pathway textures by their
// thumbnails; OK hands both picks on with texturesChosen, Cancel only hides.
// The picks and the active page survive a hide.
class TTeksturuForm : public DialogForm, public Ui::TTeksturuForm {
    Q_OBJECT
  public:
    // The previews show the textures `picture` uses when the dialog shows.
    explicit TTeksturuForm(const MazePicture& picture, QWidget* parent = nullptr);

    // Event handlers.
    void FormShow() override;
    void Siena1ImageClick() { SienaImageClick(1); }
    void Siena2ImageClick() { SienaImageClick(2); }
    void Siena3ImageClick() { SienaImageClick(3); }
    void Siena4ImageClick() { SienaImageClick(4); }
    void Siena5ImageClick() { SienaImageClick(5); }
    void Siena6ImageClick() { SienaImageClick(6); }
    void Siena7ImageClick() { SienaImageClick(7); }
    void Siena8ImageClick() { SienaImageClick(8); }
    void Siena9ImageClick() { SienaImageClick(9); }
    void Kelias1ImageClick() { KeliasImageClick(1); }
    void Kelias2ImageClick() { KeliasImageClick(2); }
    void Kelias3ImageClick() { KeliasImageClick(3); }
    void Kelias4ImageClick() { KeliasImageClick(4); }
    void Kelias5ImageClick() { KeliasImageClick(5); }
    void Kelias6ImageClick() { KeliasImageClick(6); }
    void Kelias7ImageClick() { KeliasImageClick(7); }
    void Kelias8ImageClick() { KeliasImageClick(8); }
    void Kelias9ImageClick() { KeliasImageClick(9); }
    void OKButtonClick();
    void CancelButtonClick();

    // The pending texture numbers: the last thumbnail of each kind clicked
    // since start, whether or not that showing ended with OK; 0 before any.
    int SienosPasirinkimas = 0;
    int TakoPasirinkimas = 0;

  signals:
    // OK was pressed with these picks (0 when a kind was never picked).
    void texturesChosen(int sienosTekstura, int takoTekstura);

  protected:
    void BuildControls() override;

  private:
    void SienaImageClick(int number);
    void KeliasImageClick(int number);
    // The click on thumbnail `number` of one kind: stores the number as that
    // kind's pick and shows the thumbnail in that kind's preview.
    void PasirinktiTeksture(int number, ImageControl* thumbnail, int& pick, ImageControl* preview);

    std::array<ImageControl*, 9> sienos_{};
    std::array<ImageControl*, 9> keliai_{};
    const MazePicture& picture_;
};
