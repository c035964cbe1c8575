// Reads one of our enciphered object-graph files with the platform's own reader, walks the whole
// graph and compares its counts with the expected summary written beside the file.
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Runtime.CompilerServices;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Security.Cryptography;
using System.Text;

// Any class of the stream: its members by name, in stream order.
[Serializable]
sealed class Holder : ISerializable
{
    public readonly List<KeyValuePair<string, object>> Members = new List<KeyValuePair<string, object>>();

    Holder(SerializationInfo info, StreamingContext context)
    {
        foreach (SerializationEntry entry in info)
            Members.Add(new KeyValuePair<string, object>(entry.Name, entry.Value));
    }

    public void GetObjectData(SerializationInfo info, StreamingContext context)
    {
        throw new NotSupportedException("read only");
    }
}

// Every class name becomes a Holder; array type names are read as plain objects.
sealed class AnyClassBinder : SerializationBinder
{
    public override Type BindToType(string assemblyName, string typeName)
    {
        return typeName.Contains("[") ? typeof(object) : typeof(Holder);
    }
}

sealed class Walker
{
    readonly HashSet<object> seen = new HashSet<object>(new IdentityComparer());
    readonly Stack<object> pending = new Stack<object>();
    long classes, members, arrays, strings, nulls, integers;

    sealed class IdentityComparer : IEqualityComparer<object>
    {
        public new bool Equals(object a, object b) { return ReferenceEquals(a, b); }
        public int GetHashCode(object o) { return RuntimeHelpers.GetHashCode(o); }
    }

    public string Run(object root)
    {
        Visit(root);
        while (pending.Count > 0)
        {
            object next = pending.Pop();
            Holder holder = next as Holder;
            if (holder != null)
            {
                classes++;
                members += holder.Members.Count;
                foreach (var member in holder.Members)
                    Visit(member.Value);
                continue;
            }
            Array array = (Array)next;
            arrays++;
            bool primitive = array.GetType().GetElementType().IsPrimitive;
            foreach (object element in array)
            {
                if (primitive)
                    AddInteger(element);
                else
                    Visit(element);
            }
        }
        return string.Format("classes {0}\nmembers {1}\narrays {2}\nstrings {3}\nnulls {4}\nintegers {5}\n",
                             classes, members, arrays, strings, nulls, integers);
    }

    void Visit(object value)
    {
        if (value == null)
            nulls++;
        else if (value is string)
            strings++;
        else if (value is Holder || value is Array)
        {
            if (seen.Add(value))
                pending.Push(value);
        }
        else if (value.GetType().IsPrimitive || value is decimal || value is DateTime || value is TimeSpan)
            AddInteger(value);
        else
            throw new InvalidDataException("unexpected object of type " + value.GetType());
    }

    void AddInteger(object value)
    {
        unchecked
        {
            if (value is ulong)
                integers += (long)(ulong)value;
            else if (value is sbyte || value is byte || value is short || value is ushort ||
                     value is int || value is uint || value is long)
                integers += Convert.ToInt64(value);
        }
    }
}

static class NrbfCheck
{
    static byte[] FromHex(string hex)
    {
        byte[] bytes = new byte[hex.Length / 2];
        for (int i = 0; i < bytes.Length; i++)
            bytes[i] = Convert.ToByte(hex.Substring(i * 2, 2), 16);
        return bytes;
    }

    static int Main(string[] args)
    {
        if (args.Length != 4)
        {
            Console.Error.WriteLine("usage: NrbfCheck.exe FILE EXPECTED KEY_HEX IV_HEX");
            return 2;
        }
        try
        {
            DES des = DES.Create();
            des.Mode = CipherMode.CBC;
            des.Padding = PaddingMode.PKCS7;
            des.Key = FromHex(args[2]);
            des.IV = FromHex(args[3]);
            object root;
            using (Stream file = File.OpenRead(args[0]))
            using (Stream plain = new CryptoStream(file, des.CreateDecryptor(), CryptoStreamMode.Read))
            {
                BinaryFormatter formatter = new BinaryFormatter();
                formatter.Binder = new AnyClassBinder();
                root = formatter.Deserialize(plain);
            }
            string summary = new Walker().Run(root);
            string expected = File.ReadAllText(args[1]);
            Console.Write(summary);
            if (summary != expected)
            {
                Console.Error.WriteLine("summary differs; expected:\n" + expected);
                return 1;
            }
            return 0;
        }
        catch (Exception error)
        {
            Console.Error.WriteLine("cannot read " + args[0] + ": " + error);
            return 1;
        }
    }
}
