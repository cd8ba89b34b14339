#pragma once
#include "core/fs/EntryKind.h"
#include <sys/stat.h>

// What stat() says of an entry, in the core's terms.
EntryInfo InfoOf(const struct stat& st);
FileIdentity IdentityOf(const struct stat& st);
