import QtWebView

WebView {}
