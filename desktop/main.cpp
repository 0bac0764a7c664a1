#include "gtk/app.hpp"

int main() { return vessaryn::run_app(); }
