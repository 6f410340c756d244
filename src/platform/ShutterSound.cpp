#include "ShutterSound.h"

#include <QApplication>

#include <canberra.h>
#include <dlfcn.h>

namespace {

// libcanberra and the sound server libraries it pulls in are loaded for the sounds that are
// playing and unloaded after the last one ends, so that neither a start of the application nor
// an idle one after a scan carries them.
class Canberra {
public:
    // Plays the sound of `eventId`; false when it cannot.
    bool play(const char *eventId)
    {
        if (!m_context && !load())
            return false;
        ca_proplist *properties = nullptr;
        if (m_proplistCreate(&properties) != CA_SUCCESS)
            return unloadIfIdle(false);
        m_proplistSets(properties, CA_PROP_EVENT_ID, eventId);
        const bool started =
            m_playFull(m_context, 0, properties, &Canberra::finished, this) == CA_SUCCESS;
        m_proplistDestroy(properties);
        if (started)
            ++m_playing;
        return unloadIfIdle(started);
    }

private:
    bool load()
    {
        m_library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!m_library)
            return false;
        const auto create = symbol<int (*)(ca_context **)>("ca_context_create");
        m_destroy = symbol<int (*)(ca_context *)>("ca_context_destroy");
        m_playFull =
            symbol<int (*)(ca_context *, uint32_t, ca_proplist *, ca_finish_callback_t, void *)>(
                "ca_context_play_full");
        m_proplistCreate = symbol<int (*)(ca_proplist **)>("ca_proplist_create");
        m_proplistSets =
            symbol<int (*)(ca_proplist *, const char *, const char *)>("ca_proplist_sets");
        m_proplistDestroy = symbol<int (*)(ca_proplist *)>("ca_proplist_destroy");
        if (!create || !m_destroy || !m_playFull || !m_proplistCreate || !m_proplistSets ||
            !m_proplistDestroy || create(&m_context) != CA_SUCCESS) {
            m_context = nullptr;
            dlclose(m_library);
            m_library = nullptr;
            return false;
        }
        return true;
    }

    template <typename Function> Function symbol(const char *name)
    {
        return reinterpret_cast<Function>(dlsym(m_library, name));
    }

    // Called on a thread of libcanberra's when a sound has ended: the rest happens on the main
    // thread, where the sounds start.
    static void finished(ca_context *, uint32_t, int, void *userdata)
    {
        auto *self = static_cast<Canberra *>(userdata);
        QMetaObject::invokeMethod(
            qApp,
            [self] {
                --self->m_playing;
                self->unloadIfIdle(true);
            },
            Qt::QueuedConnection);
    }

    bool unloadIfIdle(bool result)
    {
        if (m_playing > 0 || !m_context)
            return result;
        m_destroy(m_context);
        m_context = nullptr;
        dlclose(m_library);
        m_library = nullptr;
        return result;
    }

    void *m_library = nullptr;
    ca_context *m_context = nullptr;
    int (*m_destroy)(ca_context *) = nullptr;
    int (*m_playFull)(ca_context *, uint32_t, ca_proplist *, ca_finish_callback_t,
                      void *) = nullptr;
    int (*m_proplistCreate)(ca_proplist **) = nullptr;
    int (*m_proplistSets)(ca_proplist *, const char *, const char *) = nullptr;
    int (*m_proplistDestroy)(ca_proplist *) = nullptr;
    int m_playing = 0;
};

} // namespace

void ShutterSound::play()
{
    static Canberra canberra;
    if (!canberra.play("camera-shutter"))
        QApplication::beep();
}
