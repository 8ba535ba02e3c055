#pragma once

// Start-up and shut-down of the desktop program's windows: Form1 (the main
// window) first, then Form2, AboutBox and Form4. None is shown; all live
// until DestroyForms.
void CreateForms();
void DestroyForms();
