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
    void Siena1ImageClick() { WallImageClick(1); }
    void Siena2ImageClick() { WallImageClick(2); }
    void Siena3ImageClick() { WallImageClick(3); }
    void Siena4ImageClick() { WallImageClick(4); }
    void Siena5ImageClick() { WallImageClick(5); }
    void Siena6ImageClick() { WallImageClick(6); }
    void Siena7ImageClick() { WallImageClick(7); }
    void Siena8ImageClick() { WallImageClick(8); }
    void Siena9ImageClick() { WallImageClick(9); }
    void Kelias1ImageClick() { PathwayImageClick(1); }
    void Kelias2ImageClick() { PathwayImageClick(2); }
    void Kelias3ImageClick() { PathwayImageClick(3); }
    void Kelias4ImageClick() { PathwayImageClick(4); }
    void Kelias5ImageClick() { PathwayImageClick(5); }
    void Kelias6ImageClick() { PathwayImageClick(6); }
    void Kelias7ImageClick() { PathwayImageClick(7); }
    void Kelias8ImageClick() { PathwayImageClick(8); }
    void Kelias9ImageClick() { PathwayImageClick(9); }
    void OKButtonClick();
    void CancelButtonClick();

    // The pending texture numbers: the last thumbnail of each kind clicked
    // since start, whether or not that showing ended with OK; 0 before any.
    int SienosPasirinkimas = 0;
    int TakoPasirinkimas = 0;

  signals:
    // OK was pressed with these picks (0 when a kind was never picked).
    void texturesChosen(int wallTexture, int pathwayTexture);

  protected:
    void BuildControls() override;

  private:
    void WallImageClick(int number);
    void PathwayImageClick(int number);
    // The click on thumbnail `number` of one kind: stores the number as that
    // kind's pick and shows the thumbnail in that kind's preview.
    void ChooseTexture(int number, ImageControl* thumbnail, int& pick, ImageControl* preview);

    std::array<ImageControl*, 9> walls_{};
    std::array<ImageControl*, 9> pathways_{};
    const MazePicture& picture_;
};
