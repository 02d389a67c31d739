#pragma once

namespace rummy::platform {

/// The process that shows the client's web pages, inside the client's window. It reads what to show on its
/// standard input and answers on its standard output, and ends when its input does, with the browser engine
/// and every process of the engine's: so a closed page gives all of its memory back.
int runPageHost(int argc, char** argv);

} // namespace rummy::platform
