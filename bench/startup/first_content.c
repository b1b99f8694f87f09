/* first_content: process start to the first frame that shows content, from outside the program.
 *
 * usage: first_content TIMEOUT_MS COMMAND [ARGS]
 * Selects SubstructureNotify on the root window, takes CLOCK_MONOTONIC just before exec, waits
 * for the first map of a window of the program (its _NET_WM_PID), then grabs a band across the
 * middle of the window as fast as the server answers until a pixel differs from the band's first
 * one: a window shown on its bare paper first counts from the frame in which its content appears.
 * Prints "map_ms=… content_ms=…" and ends the program (SIGTERM, then SIGKILL). */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int ignore(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0;
}

static long window_pid(Display* dpy, Window w) {
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char* data = NULL;
    long pid = -1;
    Atom a = XInternAtom(dpy, "_NET_WM_PID", False);
    if (XGetWindowProperty(dpy, w, a, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after,
                           &data) == Success &&
        data && n == 1)
        pid = (long)*(unsigned long*)data;
    if (data)
        XFree(data);
    return pid;
}

/* Whether the band holds more than one colour. */
static int has_content(Display* dpy, Window w, int width, int height) {
    int top = height / 5, band = height / 2;
    XImage* img = XGetImage(dpy, w, 0, top, (unsigned)width, (unsigned)band, AllPlanes, ZPixmap);
    if (!img)
        return 0;
    unsigned long first = XGetPixel(img, 0, 0);
    int found = 0;
    for (int y = 0; y < band && !found; y += 2)
        for (int x = 0; x < width && !found; x += 1)
            found = XGetPixel(img, x, y) != first;
    XDestroyImage(img);
    return found;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: first_content TIMEOUT_MS COMMAND [ARGS]\n");
        return 2;
    }
    double timeout = atof(argv[1]);
    Display* dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "no display\n");
        return 3;
    }
    XSetErrorHandler(ignore);
    Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);
    double start = now_ms();
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        perror("exec");
        _exit(127);
    }
    Window win = 0;
    int width = 0, height = 0;
    double mapped = -1, content = -1;
    while (now_ms() - start < timeout && content < 0) {
        if (!win) {
            XEvent ev;
            if (!XPending(dpy)) {
                usleep(200);
                continue;
            }
            XNextEvent(dpy, &ev);
            if (ev.type != MapNotify || ev.xmap.override_redirect)
                continue;
            XWindowAttributes wa;
            if (!XGetWindowAttributes(dpy, ev.xmap.window, &wa) || wa.width < 50 || wa.height < 50)
                continue;
            if (window_pid(dpy, ev.xmap.window) != child)
                continue;
            win = ev.xmap.window;
            width = wa.width;
            height = wa.height;
            mapped = now_ms() - start;
        }
        if (has_content(dpy, win, width, height))
            content = now_ms() - start;
    }
    printf("map_ms=%.1f content_ms=%.1f\n", mapped, content);
    kill(child, SIGTERM);
    for (int i = 0; i < 300 && waitpid(child, NULL, WNOHANG) == 0; i++)
        usleep(10000);
    kill(child, SIGKILL);
    waitpid(child, NULL, 0);
    return content < 0;
}
