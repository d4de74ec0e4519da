// SPDX-License-Identifier: MIT
#include "ui/dialogs/TTeksturuForm.h"

#include "picture/MazePicture.h"
#include "platform/BitmapResource.h"

namespace {

using Handler = void (TTeksturuForm::*)();

// Index n - 1 holds the slot of wall thumbnail n, the same order as walls_, because BuildControls
// connects both arrays with one index. Each slot passes on its own fixed number, so swapping two
// entries would make a click on one thumbnail pick another.
constexpr std::array<Handler, 9> kWallHandlers{
    &TTeksturuForm::Siena1ImageClick, &TTeksturuForm::Siena2ImageClick,
    &TTeksturuForm::Siena3ImageClick, &TTeksturuForm::Siena4ImageClick,
    &TTeksturuForm::Siena5ImageClick, &TTeksturuForm::Siena6ImageClick,
    &TTeksturuForm::Siena7ImageClick, &TTeksturuForm::Siena8ImageClick,
    &TTeksturuForm::Siena9ImageClick};
constexpr std::array<Handler, 9> kPathwayHandlers{
    &TTeksturuForm::Kelias1ImageClick, &TTeksturuForm::Kelias2ImageClick,
    &TTeksturuForm::Kelias3ImageClick, &TTeksturuForm::Kelias4ImageClick,
    &TTeksturuForm::Kelias5ImageClick, &TTeksturuForm::Kelias6ImageClick,
    &TTeksturuForm::Kelias7ImageClick, &TTeksturuForm::Kelias8ImageClick,
    &TTeksturuForm::Kelias9ImageClick};

// Thumbnail n shows texture picture n of its kind ("ID_TAKAS_001", ...).
QImage Texture(const BitmapSeries& series, int number) {
    return BitmapResource::Load(BitmapResource::Name(series.stem, number));
}

} // namespace

// The picture is kept by reference and read again at each showing, so it must outlive the dialog.
// The thumbnail arrays hold null pointers until BuildControls has run.
TTeksturuForm::TTeksturuForm(const MazePicture& picture, QWidget* parent)
    : DialogForm(parent), Ui::TTeksturuForm(), picture_(picture) {}

void TTeksturuForm::BuildControls() {
    setupUi(this);
    setFixedSize(width(), height());
    // This has to follow setupUi, which creates the widgets. The order matters: index i stands for
    // texture i + 1.
    walls_ = {Siena1Image, Siena2Image, Siena3Image, Siena4Image, Siena5Image,
              Siena6Image, Siena7Image, Siena8Image, Siena9Image};
    pathways_ = {Kelias1Image, Kelias2Image, Kelias3Image, Kelias4Image, Kelias5Image,
                 Kelias6Image, Kelias7Image, Kelias8Image, Kelias9Image};

    // Texture numbers start at 1, so index 0 loads picture 1 and index 8 loads picture 9.
    for (int i = 0; i < 9; ++i)
        pathways_[i]->setPicture(Texture(Bitmaps::Pathways, i + 1));
    for (int i = 0; i < 9; ++i)
        walls_[i]->setPicture(Texture(Bitmaps::Walls, i + 1));

    for (int i = 0; i < 9; ++i) {
        connect(pathways_[i], &ImageControl::clicked, this, kPathwayHandlers[i]);
        connect(walls_[i], &ImageControl::clicked, this, kWallHandlers[i]);
        // The keys choose a texture as a click does.
        pathways_[i]->setPressedByKeys(true);
        walls_[i]->setPressedByKeys(true);
        pathways_[i]->setAccessibleName(tr("Pathway texture %1").arg(i + 1));
        walls_[i]->setAccessibleName(tr("Wall texture %1").arg(i + 1));
    }
    connect(OKButton, &QPushButton::clicked, this, &TTeksturuForm::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TTeksturuForm::CancelButtonClick);
}

// The previews show the textures in use; the picks and the page stay.
void TTeksturuForm::FormShow() {
    // A preview can differ from the pending pick. After a click on wall 5 and Cancel, the next
    // showing previews the wall in use again, while SienosPasirinkimas is still 5 and OK would
    // send 5.
    PasirinktaSienaImage->setPicture(picture_.SienosBitmap);
    PasirinktasKeliasImage->setPicture(picture_.TakoBitmap);
}

// The number must be 1 to 9, as it is not checked here: thumbnail 3 reads walls_[2] and stores 3.
void TTeksturuForm::WallImageClick(int number) {
    ChooseTexture(number, walls_[number - 1], SienosPasirinkimas, PasirinktaSienaImage);
}

void TTeksturuForm::PathwayImageClick(int number) {
    ChooseTexture(number, pathways_[number - 1], TakoPasirinkimas, PasirinktasKeliasImage);
}

// The pick is a reference to the caller's member, which lets one body serve both kinds. Only the
// dialog's own state changes here; the choice leaves it when OKButtonClick emits.
void TTeksturuForm::ChooseTexture(int number, ImageControl* thumbnail, int& pick,
                                  ImageControl* preview) {
    pick = number;
    preview->setPicture(thumbnail->picture());
}

// Both picks are stored even when a kind was never clicked: 0 then selects
// texture 1.
void TTeksturuForm::OKButtonClick() {
    // The picks are not reset afterwards, so pressing OK at a later showing without a new click
    // sends the same numbers again.
    emit texturesChosen(SienosPasirinkimas, TakoPasirinkimas);
    close();
}

void TTeksturuForm::CancelButtonClick() {
    close();
}
