#pragma once

#include <xcb/xcb.h>

// The application's own X connection, which Qt opened, and the few lookups every X conversation of
// the platform layer starts with. For the platform layer only: the rest of the application talks
// to the desktop through its classes.
namespace X11Connection {

// Qt's connection, or nullptr when the application does not run on X11.
xcb_connection_t *get();

xcb_window_t rootWindow(xcb_connection_t *connection);

// The atom of `name`, interned if it was not; XCB_ATOM_NONE when the server did not answer.
xcb_atom_t atom(xcb_connection_t *connection, const char *name);

} // namespace X11Connection
