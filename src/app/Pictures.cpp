/*
 * Each shipped picture has its own function-local cache, built on the first call. Get loads the
 * file only while nothing is cached, so a failed load is tried again on the next call.
 */
#include "app/Pictures.h"

std::shared_ptr<Picture> PictureCache::Get() {
    if (!cached_) cached_ = Picture::_OpenFilesFromApp({fileName_});
    return cached_;
}

std::shared_ptr<Picture> Quillmoorsmall() {
    static PictureCache cache(QStringLiteral("Quillmoorsmall.png"));
    return cache.Get();
}

std::shared_ptr<Picture> Winkel_triple_projection_SWtrim() {
    static PictureCache cache(QStringLiteral("Winkel_triple_projection_SWtrim.png"));
    return cache.Get();
}

std::shared_ptr<Picture> robinson_1440July() {
    static PictureCache cache(QStringLiteral("robinson_1440July.png"));
    return cache.Get();
}
