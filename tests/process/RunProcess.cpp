/*
 * Runs a program to its end and hands back how it ended and what it wrote. EnvironmentWith derives
 * the variables from this process's own; RunProcess forks, ties the child's streams to /dev/null
 * and two temporary files, and starts the program. The files are read only after the wait, when
 * the child has finished writing.
 */
#include "RunProcess.h"
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// A file that takes one stream's output, so that neither stream can fill a pipe and
// block the child while the parent waits on the other.
class CaptureFile {
public:
    CaptureFile()
    {
        // mkstemp writes the chosen name over the X's, so this must be a writable array.
        char name[] = "/tmp/quillfold-capture-XXXXXX";
        m_fd = mkstemp(name);
        if (m_fd < 0)
            throw std::runtime_error("mkstemp failed");
        m_name = name;
    }
    ~CaptureFile()
    {
        close(m_fd);
        unlink(m_name.c_str());
    }
    int fd() const { return m_fd; }
    std::string contents() const
    {
        // Opening the file again by name reads from its start; m_fd shares its offset with the
        // child's stream and stands after the output.
        std::ifstream in(m_name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    int m_fd = -1;
    std::string m_name;
};

// Builds the null-terminated array that exec expects. The pointers borrow from strings, which must
// outlive them and stay unchanged.
std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

std::vector<std::string> EnvironmentWith(const EnvChanges& changes)
{
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        // Each changed name is dropped here and added back below only if it has a value, so a
        // replaced variable does not appear twice.
        if (changes.count(entry.substr(0, entry.find('='))) == 0)
            env.push_back(entry);
    }
    for (const auto& [name, value] : changes) {
        if (value)
            env.push_back(name + "=" + *value);
    }
    return env;
}

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         const std::string& cwd)
{
    std::vector<std::string> args = argv;
    std::vector<std::string> vars = env;
    std::vector<char*> argp = Pointers(args);
    std::vector<char*> envp = Pointers(vars);
    CaptureFile out;
    CaptureFile err;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        const int input = open("/dev/null", O_RDONLY);
        // Exit code 127 stands for a failed set-up as well as a failed exec, as a shell reports a
        // command it cannot find.
        if (input < 0 || dup2(input, 0) < 0 || dup2(out.fd(), 1) < 0 || dup2(err.fd(), 2) < 0
            || (!cwd.empty() && chdir(cwd.c_str()) != 0))
            _exit(127);
        execvpe(argp[0], argp.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        throw std::runtime_error("waitpid failed");
    ProcessResult result;
    // Without WUNTRACED, waitpid does not report a stopped child, so one that did not exit was
    // ended by a signal.
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    else
        result.signal = WTERMSIG(status);
    result.out = out.contents();
    result.err = err.contents();
    return result;
}
