#pragma once

#include <cstdint>
#include <string>

struct sqlite3_vfs;

// A disk with little room, for as long as the object lives: SQLite's files through the system's VFS, but a
// write that would take a file beyond the room left fails as a full disk fails it (SQLITE_FULL), and the
// write before it stays. What a file grows by uses up room; what it shrinks by, or a deleted file, gives it
// back. It is SQLite's default VFS meanwhile: connections opened while it lives use it. One at a time.
class FullDisk {
public:
    explicit FullDisk(std::int64_t room);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Whether a write has been refused for want of room.
    bool refused() const;
};
