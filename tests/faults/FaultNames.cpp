/*
 * Translates between the spellings used in scripts and the fault enumerators or errno numbers, in
 * both directions, by looking in fixed tables. For calls and kinds the position in the name array
 * is the enumerator's value, so a name is found by indexing and an enumerator by a linear search
 * in Named. Errors use a table of pairs that is searched either way. A name that is not in a table
 * gives nullopt, and an errno without a row gives an empty string.
 */
#include "FaultInjection.h"
#include <cerrno>

// The names scripts and tests give the calls, errors and file systems, on every host.
namespace {

// The order must follow FsCall, because an index is cast to the enumerator and back. Too few names
// would still compile and leave null pointers at the end.
constexpr std::array<const char*, kFsCallCount> kCallNames = {"renameat2", "rename",  "link",    "unlink",
                                                              "lstat",     "opendir", "readdir", "stat"};
constexpr std::array<const char*, 3> kKindNames = {"native", "no-replace-flag-refused", "no-hard-links"};

struct NamedErrno {
    const char* name;
    int value;
};
constexpr NamedErrno kErrnos[] = {
    {"ENOENT", ENOENT}, {"EACCES", EACCES}, {"EINVAL", EINVAL}, {"EEXIST", EEXIST},
    {"EXDEV", EXDEV},   {"EBUSY", EBUSY},   {"EROFS", EROFS},   {"ENAMETOOLONG", ENAMETOOLONG},
    {"ENOSPC", ENOSPC}, {"EPERM", EPERM},   {"EISDIR", EISDIR}, {"ENOTDIR", ENOTDIR},
    {"ELOOP", ELOOP},   {"EMFILE", EMFILE}, {"EIO", EIO},       {"ENOMEM", ENOMEM},
};
constexpr auto kErrnoValues = [] {
    std::array<int, std::size(kErrnos)> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = kErrnos[i].value;
    return values;
}();

template <typename Enum, std::size_t N>
std::optional<Enum> Named(const std::array<const char*, N>& names, std::string_view name)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (name == names[i])
            return static_cast<Enum>(i);
    }
    return std::nullopt;
}

} // namespace

std::optional<int> ErrnoNamed(std::string_view name)
{
    for (const NamedErrno& e : kErrnos) {
        if (name == e.name)
            return e.value;
    }
    return std::nullopt;
}

const char* ErrnoName(int err)
{
    for (const NamedErrno& e : kErrnos) {
        if (err == e.value)
            return e.name;
    }
    return "";
}

// The span points into a constant with static storage, so it stays valid for the whole run.
std::span<const int> NamedErrnos()
{
    return kErrnoValues;
}

const char* FsCallName(FsCall call)
{
    return kCallNames[static_cast<std::size_t>(call)];
}

std::optional<FsCall> FsCallNamed(std::string_view name)
{
    return Named<FsCall>(kCallNames, name);
}

const char* FsKindName(FsKind kind)
{
    return kKindNames[static_cast<std::size_t>(kind)];
}

std::optional<FsKind> FsKindNamed(std::string_view name)
{
    return Named<FsKind>(kKindNames, name);
}

