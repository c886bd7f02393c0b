# Links and dependencies that a test needs beyond velk_add_test's own
# (tests/CMakeLists.txt), one block per test.
