#ifndef VELKCORE_GLOBAL_H
#define VELKCORE_GLOBAL_H

#include <QtGlobal>

// Marks what the program's library exports to the executable, the tests
// and the tools. On Windows the build exports every function by itself,
// but data (each QObject class's staticMetaObject, static members, globals)
// must be imported explicitly: every QObject class and every piece of data
// of the library carries this mark.
#if defined(VELKCORE_LIBRARY)
#define VELKCORE_EXPORT Q_DECL_EXPORT
#else
#define VELKCORE_EXPORT Q_DECL_IMPORT
#endif

#endif // VELKCORE_GLOBAL_H
