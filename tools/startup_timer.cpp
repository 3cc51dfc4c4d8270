// Start-up time of a program with a window, for scripts/measure-idle: starts the program under the X
// server named by DISPLAY, prints the seconds until its first top-level window is mapped, then ends it
// with SIGTERM.
//
//   tolvane-startup-timer PROGRAM [ARGUMENTS...]
//
// Exit codes: 0 measured, 1 the program ended or mapped no window within a minute, 2 no display.

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto GiveUpAfter = std::chrono::seconds(60);

// True once a top-level window was mapped; popups (override-redirect) do not count.
bool topLevelMapped(xcb_connection_t* connection)
{
    bool mapped = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY)
            mapped = mapped || !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
        std::free(event);
    }
    return mapped;
}

void stop(pid_t child)
{
    ::kill(child, SIGTERM);
    ::waitpid(child, nullptr, 0);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: tolvane-startup-timer PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "tolvane-startup-timer: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the server has taken the mask before the program starts.
    if (xcb_generic_error_t* error = xcb_request_check(
            connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask))) {
        std::fprintf(stderr, "tolvane-startup-timer: cannot watch the root window\n");
        std::free(error);
        return 2;
    }

    const Clock::time_point start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        ::_exit(127);
    }
    pollfd display{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (!topLevelMapped(connection)) {
        if (::waitpid(child, nullptr, WNOHANG) == child || Clock::now() - start > GiveUpAfter) {
            std::fprintf(stderr, "tolvane-startup-timer: %s mapped no window\n", argv[1]);
            stop(child);
            return 1;
        }
        ::poll(&display, 1, 100);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("%.4f\n", seconds);
    stop(child);
    xcb_disconnect(connection);
    return 0;
}
