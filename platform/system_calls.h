#pragma once

// The few descriptor calls the file layer uses, under one spelling on POSIX
// systems and on Windows' C run-time library, which takes UTF-16 names.
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#define FV_OPEN ::_wopen
#define FV_READ ::_read
#define FV_WRITE ::_write
#define FV_CLOSE ::_close
#define FV_ISATTY ::_isatty
#define FV_BINARY _O_BINARY
#define FV_CLOEXEC _O_NOINHERIT
#define FV_PRIVATE_MODE (_S_IREAD | _S_IWRITE)
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define FV_OPEN ::open
#define FV_READ ::read
#define FV_WRITE ::write
#define FV_CLOSE ::close
#define FV_ISATTY ::isatty
#define FV_BINARY 0
#define FV_CLOEXEC O_CLOEXEC
#define FV_PRIVATE_MODE 0600
#endif
