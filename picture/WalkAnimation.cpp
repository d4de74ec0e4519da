#include "picture/WalkAnimation.h"

#include "model/MazeModel.h"
#include "platform/BitmapResource.h"

namespace {

void LoadFrames(ImageList& list, const char* name, int count) {
    for (int i = 1; i <= count; ++i)
        list.ResInstLoad(BitmapResource::Name(name, i));
}

} // namespace

WalkAnimation::WalkAnimation() = default;

void WalkAnimation::UzkrautiKadrus() {
    LoadFrames(BegimoSarasas, "ID_SMALL_MASHIMAR_RUNNING", 4);
    LoadFrames(SukimosiSarasas, "ID_SMALL_MASHIMAR_SPINNING", 9);
    LoadFrames(MorkiukoSarasas, "ID_MORKIUKAS", 7);
}

void WalkAnimation::NupiestiKadrus(MazeModel& maze, QImage& shown) const {
    if (maze.MorkiukoKadras >= 7)
        maze.MorkiukoKadras = 0;
    MorkiukoSarasas.Draw(shown, maze.MorkiukoX, maze.MorkiukoY - 15, maze.MorkiukoKadras);
    ++maze.MorkiukoKadras;

    if (maze.Atejo != 0) {
        if (maze.MashimaroKadras >= 9)
            maze.MashimaroKadras = 0;
        SukimosiSarasas.Draw(shown, maze.MashimaroX, maze.MashimaroY - 11, maze.MashimaroKadras);
    } else {
        if (maze.MashimaroKadras >= 4)
            maze.MashimaroKadras = 0;
        BegimoSarasas.Draw(shown, maze.MashimaroX, maze.MashimaroY, maze.MashimaroKadras);
    }
    ++maze.MashimaroKadras;
}
