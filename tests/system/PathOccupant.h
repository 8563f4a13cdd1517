// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

// What may lie at a path where the program looks for a file of its own: made there by a test,
// with a fingerprint to show afterwards that the program left it as it was.
enum class PathOccupant {
    Folder,
    DanglingLink,
    LinkToFile,
    Fifo,
    Device, // a node of the null device, made only where the test may make one
    EmptyFile,
    Garbage,
    LeftSocket, // the socket of a listener that ended without removing it
};

inline const char* nameOf(PathOccupant occupant) {
    constexpr const char* names[] = {"folder", "dangling link", "link to a file", "FIFO",
                                     "device", "empty file",    "garbage",        "left socket"};
    return names[int(occupant)];
}

inline constexpr PathOccupant everyOccupant[] = {
    PathOccupant::Folder,  PathOccupant::DanglingLink, PathOccupant::LinkToFile,
    PathOccupant::Fifo,    PathOccupant::Device,       PathOccupant::EmptyFile,
    PathOccupant::Garbage, PathOccupant::LeftSocket};

// Puts `occupant` at `path`; a link points into `elsewhere`. False where it cannot be made.
inline bool occupy(const QString& path, PathOccupant occupant, const QString& elsewhere) {
    const QByteArray name = QFile::encodeName(path);
    const QByteArray target = QFile::encodeName(QDir(elsewhere).filePath("target"));
    switch (occupant) {
    case PathOccupant::Folder:
        return ::mkdir(name.constData(), 0700) == 0;
    case PathOccupant::DanglingLink:
        return ::symlink(QFile::encodeName(QDir(elsewhere).filePath("missing")).constData(),
                         name.constData()) == 0;
    case PathOccupant::LinkToFile: {
        QFile file(QFile::decodeName(target));
        return file.open(QIODevice::WriteOnly) && file.write("precious\n") == 9 &&
               ::symlink(target.constData(), name.constData()) == 0;
    }
    case PathOccupant::Fifo:
        return ::mkfifo(name.constData(), 0600) == 0;
    case PathOccupant::Device:
        return ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    case PathOccupant::EmptyFile:
    case PathOccupant::Garbage: {
        QFile file(path);
        const QByteArray content =
            occupant == PathOccupant::Garbage ? QByteArray("\x01garbage\xff\n-1\n") : QByteArray();
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }
    case PathOccupant::LeftSocket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return bound;
    }
    }
    return false;
}

// What is at `path`: its kind, inode, mode, and what a link points to or a file holds.
inline QByteArray fingerprint(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat file;
    if (::lstat(name.constData(), &file) != 0)
        return "nothing";
    QByteArray print = QByteArray::number(file.st_ino) + ' ' + QByteArray::number(file.st_mode, 8);
    if (S_ISLNK(file.st_mode)) {
        char target[4096];
        const ssize_t size = ::readlink(name.constData(), target, sizeof target);
        print += " -> " + QByteArray(target, size > 0 ? size : 0);
    } else if (S_ISREG(file.st_mode)) {
        QFile content(path);
        content.open(QIODevice::ReadOnly);
        print += ' ' + content.readAll();
    }
    return print;
}
