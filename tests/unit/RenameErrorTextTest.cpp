/*
 * Checks the message shown for a failed rename by sending errno values through CauseOfErrno and
 * then GetRenameErrorText, so a change in either mapping shows up here.
 */
#include "core/rename/RenameErrorText.h"
#include "core/fs/posix/ErrnoCause.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// The texts are compared character by character, so rewording a message means changing it here
// too.
const std::string kNotFound = "Error renaming file. Path not found.";
const std::string kAccess = "Error renaming file. Couldn't access destination file. Make sure the file name doesn't "
                            "already exist, and that your have the proper privileges for accessing the file.";
const std::string kInvalid = "Error renaming file. Make sure the file name doesn't contain any invalid characters.";
// Also the fallback, expected for values that are no known errno, such as -1 and 99999, and for 0.
const std::string kOther = "Error renaming file. Make sure the file name doesn't already exist";

// Each errno value reaches its text through the cause it stands for.
TEST(GetRenameErrorText, MapsEachErrnoToItsText)
{
    // Rows point at the shared constants, so each text is written once. EEXIST expects kOther,
    // although kAccess also speaks of an existing name.
    const std::vector<std::pair<int, const std::string*>> cases = {
        {ENOENT, &kNotFound}, {ENOTDIR, &kNotFound}, {ENAMETOOLONG, &kNotFound},
        {EACCES, &kAccess},   {EPERM, &kAccess},     {EROFS, &kAccess},
        {EBUSY, &kAccess},    {ETXTBSY, &kAccess},   {EINVAL, &kInvalid},
        {EILSEQ, &kInvalid},  {EEXIST, &kOther},     {EXDEV, &kOther},
        {ENOSPC, &kOther},    {EISDIR, &kOther},     {ELOOP, &kOther},
        {EMFILE, &kOther},    {ENOTEMPTY, &kOther},  {EIO, &kOther},
        {ENOSYS, &kOther},    {EAGAIN, &kOther},     {EMLINK, &kOther},
        {0, &kOther},         {-1, &kOther},         {99999, &kOther},
    };
    for (const auto& [err, text] : cases)
        EXPECT_EQ(GetRenameErrorText(CauseOfErrno(err)), *text) << "errno " << err;
}

} // namespace
