// Preloaded into the game by scripts/kill-campaign/campaign.py. It counts the
// moments a store commit passes through (every fsync and fdatasync, and the
// unlink of a "-journal" file, which is the commit point of a rollback
// journal), and:
//   TOOP_KILL_AT=N      kills the process with SIGKILL at the N-th moment,
//                       before it happens (TOOP_KILL_AFTER=1: just after);
//   TOOP_SNAPSHOT_DIR=D copies the store file to D/NNNN.sqlite after every
//                       commit (the journal unlinked);
//   TOOP_POINTS_FILE=F  writes the number of moments seen to F at exit.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static long points = 0, killAt = -1, commits = 0;
static int killAfter = 0;

static void Setup(void) {
    static int done = 0;
    if (done) return;
    done = 1;
    const char* at = getenv("TOOP_KILL_AT");
    if (at && *at) killAt = atol(at);
    const char* after = getenv("TOOP_KILL_AFTER");
    killAfter = after && *after == '1';
}

static void Before(void) {
    Setup();
    ++points;
    if (!killAfter && points == killAt) raise(SIGKILL);
}

static void After(void) {
    if (killAfter && points == killAt) raise(SIGKILL);
}

static void Snapshot(const char* journal) {
    const char* dir = getenv("TOOP_SNAPSHOT_DIR");
    if (!dir || !*dir) return;
    char db[4096], out[4096];
    size_t n = strlen(journal) - strlen("-journal");
    if (n >= sizeof db) return;
    memcpy(db, journal, n);
    db[n] = 0;
    snprintf(out, sizeof out, "%s/%04ld.sqlite", dir, ++commits);
    int in = open(db, O_RDONLY), o = open(out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    char buf[65536];
    ssize_t got;
    while (in >= 0 && o >= 0 && (got = read(in, buf, sizeof buf)) > 0)
        if (write(o, buf, (size_t)got) != got) break;
    if (in >= 0) close(in);
    if (o >= 0) close(o);
}

int fsync(int fd) {
    static int (*real)(int);
    if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    Before();
    int r = real(fd);
    After();
    return r;
}

int fdatasync(int fd) {
    static int (*real)(int);
    if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
    Before();
    int r = real(fd);
    After();
    return r;
}

int unlink(const char* path) {
    static int (*real)(const char*);
    if (!real) real = (int (*)(const char*))dlsym(RTLD_NEXT, "unlink");
    size_t n = strlen(path);
    int journal = n > 8 && strcmp(path + n - 8, "-journal") == 0;
    if (journal) Before();
    int r = real(path);
    if (journal) {
        if (r == 0) Snapshot(path);
        After();
    }
    return r;
}

__attribute__((destructor)) static void Report(void) {
    const char* f = getenv("TOOP_POINTS_FILE");
    if (!f || !*f) return;
    FILE* out = fopen(f, "w");
    if (out) {
        fprintf(out, "%ld\n", points);
        fclose(out);
    }
}
