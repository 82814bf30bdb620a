// The three pictures that ship with the program, each loaded on first use and
// then held for the rest of the run. A load that yields nothing is tried again
// on the next call.
#pragma once

#include "platform/Graphics.h"

#include <memory>

// One shipped picture: loads on demand, keeps it once a load succeeded.
class PictureCache {
public:
    explicit PictureCache(String fileName) : fileName_(std::move(fileName)) {}
    std::shared_ptr<Picture> Get();

private:
    String fileName_;
    std::shared_ptr<Picture> cached_;
};

std::shared_ptr<Picture> Quillmoorsmall();
std::shared_ptr<Picture> Winkel_triple_projection_SWtrim();
std::shared_ptr<Picture> robinson_1440July();
