// The handlers of play: starting a challenge, dealing, selecting, resetting and ending.
#include "ui/main/CMyZorbanixDlg.h"

void CMyZorbanixDlg::OnStartChallenge() {}

void CMyZorbanixDlg::OnNext() {}

void CMyZorbanixDlg::OnReset() {}

void CMyZorbanixDlg::OnEnd() {}

void CMyZorbanixDlg::SelectOperand(int) {}

void CMyZorbanixDlg::SelectOperator(int) {}
