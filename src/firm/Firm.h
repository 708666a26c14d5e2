// A restaurant firm; the shell only stores and tests pointers to it.
#pragma once

class Firm {};
