/*
 * Makes a P-256 key and a certificate signed with that same key, then writes both as PEM text. The
 * names, dates and public key go in before signing because the signature covers them. A step that
 * Require finds failed throws, which abandons the constructor.
 */
#include "server/support/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace vf::server::testing {

namespace {

// The deleter is a type without state, so the OpenSSL object is freed even when Require throws.
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* p) { Free(p); })>;

void Require(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(std::string("cannot make the test certificate: ") + what);
    }
}

void AddAltNames(X509* cert) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is passed as both issuer and subject because it signs itself.
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    Owned<X509_EXTENSION, X509_EXTENSION_free> names(
        X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"));
    // X509_add_ext stores a copy, so names still frees its own extension.
    Require(names && X509_add_ext(cert, names.get(), -1) == 1, "alt names");
}

template <class Write>
void WritePem(const std::filesystem::path& path, Write write) {
    // A null file skips fclose and fails the check below; otherwise leaving the function closes
    // the file, so its text is flushed before a server reads it.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "w"), &std::fclose);
    Require(file && write(file.get()) == 1, "write");
}

}  // namespace

TestCertificate::TestCertificate(const std::filesystem::path& folder)
    : certificate(folder / "server.crt"), key(folder / "server.key") {
    Owned<EVP_PKEY, EVP_PKEY_free> pkey(EVP_EC_gen("P-256"));
    Require(pkey != nullptr, "key");
    Owned<X509, X509_free> cert(X509_new());
    Require(cert != nullptr, "certificate");
    // X.509 counts versions from zero: 2 means version 3, which extensions need.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 60 * 60);
    X509_set_pubkey(cert.get(), pkey.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    AddAltNames(cert.get());
    Require(X509_sign(cert.get(), pkey.get(), EVP_sha256()) > 0, "sign");
    WritePem(certificate, [&](FILE* f) { return PEM_write_X509(f, cert.get()); });
    WritePem(key, [&](FILE* f) {
        // No cipher is given, so the key is stored unencrypted and loads without a passphrase.
        return PEM_write_PrivateKey(f, pkey.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
}

}  // namespace vf::server::testing
