#include "PictureResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the registration function where it stands, so it must stand at global scope,
// outside any namespace, even an unnamed one.
static void RegisterCompiledPictures() {
    Q_INIT_RESOURCE(resources);
}

void tarvelo::InitPictureResources() {
    RegisterCompiledPictures();
}
