// velk_medir ARCHIVO COMMAND...: runs the command and writes its peak resident size
// (KiB) to ARCHIVO; the exit status is the command's. A small parent of its own, so
// that the figure is the command's and not that of whoever started the measurement
// (a child inherits its parent's peak up to its exec).

#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("velk_medir ARCHIVO COMMAND...\n", stderr);
        return 2;
    }
    const pid_t hijo = fork();
    if (hijo < 0) return 2;
    if (hijo == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    int estado = 0;
    rusage uso{};
    if (wait4(hijo, &estado, 0, &uso) < 0) return 2;
    if (std::FILE* f = std::fopen(argv[1], "w")) {
        std::fprintf(f, "%ld\n", uso.ru_maxrss);
        std::fclose(f);
    }
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
}
