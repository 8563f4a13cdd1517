// SPDX-License-Identifier: MIT
/* Starts a program and prints when each of its top-level windows is mapped, in milliseconds of
 * the monotonic clock, after the moment just before its exec, with the processor time the
 * program had used by then (all its threads; on a busy machine the steadier figure); after the
 * given number of maps, waits a moment, prints the program's resident memory and ends it.
 * Usage: mapwatch MAPS PROGRAM [ARGS...] */
#include <X11/Xlib.h>
#include <dirent.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static long resident_kib(pid_t pid) {
    char path[64], line[256];
    long kib = -1;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmRSS: %ld kB", &kib) == 1)
            break;
    fclose(f);
    return kib;
}

/* Processor time of all the program's threads so far, in milliseconds. */
static double cpu_ms(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
    DIR *tasks = opendir(path);
    if (!tasks)
        return -1;
    double total = 0;
    struct dirent *task;
    while ((task = readdir(tasks))) {
        char file[600];
        unsigned long long on_cpu_ns;
        snprintf(file, sizeof file, "%s/%s/schedstat", path, task->d_name);
        FILE *f = task->d_name[0] == '.' ? NULL : fopen(file, "r");
        if (!f)
            continue;
        if (fscanf(f, "%llu", &on_cpu_ns) == 1)
            total += on_cpu_ns / 1e6;
        fclose(f);
    }
    closedir(tasks);
    return total;
}

int main(int argc, char **argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: mapwatch MAPS PROGRAM [ARGS...]\n");
        return 2;
    }
    int wanted = atoi(argv[1]);
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "mapwatch: no display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    double start = now_ms();
    printf("exec %.1f\n", start);
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    for (int seen = 0; seen < wanted;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect) {
            double at = now_ms();
            printf("map %.1f %.1f\n", at, cpu_ms(child));
            fflush(stdout);
            ++seen;
        }
    }
    usleep(300 * 1000);
    printf("rss_kib %ld\n", resident_kib(child));
    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
    XCloseDisplay(display);
    return 0;
}
