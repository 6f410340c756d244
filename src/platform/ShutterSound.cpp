#include "ShutterSound.h"

#include <QApplication>

#include <canberra.h>
#include <dlfcn.h>

namespace {

using ContextCreate = int (*)(ca_context **);
using ContextPlay = int (*)(ca_context *, uint32_t, ...);

// libcanberra and the sound server libraries it pulls in are loaded with the first sound, not
// with every start of the application. The context lives for the run: the sound plays on after
// play() returned.
struct Canberra {
    ContextPlay play = nullptr;
    ca_context *context = nullptr;

    Canberra()
    {
        void *library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!library)
            return;
        const auto create = reinterpret_cast<ContextCreate>(dlsym(library, "ca_context_create"));
        play = reinterpret_cast<ContextPlay>(dlsym(library, "ca_context_play"));
        if (!create || !play || create(&context) != CA_SUCCESS)
            context = nullptr;
    }
};

} // namespace

void ShutterSound::play()
{
    static const Canberra canberra;
    if (canberra.context && canberra.play(canberra.context, 0, CA_PROP_EVENT_ID, "camera-shutter",
                                          nullptr) == CA_SUCCESS)
        return;
    QApplication::beep();
}
