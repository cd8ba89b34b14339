#pragma once
#include <sys/stat.h>

// A FAT disk served through FUSE numbers each file after its first cluster. Its root, which
// on FAT12 and FAT16 has no cluster, gets the number of the first folder made on it, so
// two folders would look like one. These give such a root a number that no cluster has; a
// folder is the root of its disk when the folder above it is on another device.

// st is what fstat said of the folder that the descriptor folder holds.
void NumberFuseFatRootFolder(int folder, struct stat& st);
// st is what fstatat said of an entry of the folder that the descriptor dir holds.
void NumberFuseFatRootEntry(int dir, struct stat& st);
